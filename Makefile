# Two set-up commands: `make run` and `make test`. Both install what is missing
# from Debian's packages, configure and build, then start the program or run
# the whole suite (a normal build, then the same tests under ASan and UBSan).

PACKAGES := cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgtest-dev \
            libbenchmark-dev fonts-liberation2 qt6-translations-l10n
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build build-asan run test bench format clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANDEM_WERROR=ON
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTANDEM_WERROR=ON -DTANDEM_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)

run: build
	@if [ -x build/tandem ]; then \
	  if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	    echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty)."; \
	    echo "The window needs a desktop; without one, use the command-line front end:"; \
	    echo "  build/tandem-cli --help"; exit 1; \
	  fi; \
	  build/tandem; \
	else \
	  build/tandem-cli geometry; \
	fi

test: build build-asan
	cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
	cmake --build build-bench -j $(JOBS) --target tandem-bench
	QT_QPA_PLATFORM=offscreen build-bench/tandem-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

format:
	git ls-files --cached --others --exclude-standard '*.h' '*.cpp' | xargs -r clang-format -i

clean:
	rm -rf build build-asan build-bench
