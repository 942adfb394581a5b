# Two set-up commands: `make run` and `make test`. Both install what is missing
# from Debian's packages, configure and build, then start the program or run
# the whole suite (a normal build, then the same tests under ASan and UBSan).

# qt6-l10n-tools compiles the English catalogue (lrelease) and, in the tests
# and `make translations`, finds the texts marked for it (lupdate). The last
# line is for the tests: xmllint reads the SVG drawings, and the install test
# validates the menu and software-centre entries and lints the .deb it builds.
PACKAGES := cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins qt6-svg-dev libgtest-dev \
            libbenchmark-dev fonts-liberation2 qt6-translations-l10n qt6-l10n-tools poppler-utils \
            desktop-file-utils libxml2-utils appstream lintian dpkg-dev file
# `make fuzz` builds the libFuzzer targets with clang and runs each for
# FUZZ_SECONDS; Debian 12's clang 14 rejects some of our C++20.
FUZZ_PACKAGES := clang-16 libclang-rt-16-dev
FUZZ_TARGETS := project-file settings-file integer-text format-by-pattern draw-scheme \
                raster-surface cli-arguments tandem-results svg-text
FUZZ_SECONDS ?= 30
# `make package` builds a .deb with CPack, whose library dependencies
# dpkg-shlibdeps finds, and holds it and its software-centre entry to what
# lintian and appstreamcli accept.
PACKAGE_PACKAGES := dpkg-dev file lintian appstream
# `make format` rewrites every tracked and new C++ file after .clang-format.
FORMAT_PACKAGES := clang-format
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps fuzz-deps package-deps format-deps build build-asan run test bench fuzz package \
        format translations clean

all: build

# Installs the Debian packages of $(1) that are missing.
define install-missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
endef

deps:
	$(call install-missing,$(PACKAGES))

fuzz-deps: deps
	$(call install-missing,$(FUZZ_PACKAGES))

package-deps: deps
	$(call install-missing,$(PACKAGE_PACKAGES))

format-deps:
	$(call install-missing,$(FORMAT_PACKAGES))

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

# Each benchmark runs 15 times, the runs of all of them in random order, so
# that a busy moment of a shared machine falls on any of them alike; the table
# at the end gives each median against the fill of the same run, and whether
# its goal holds. The README's table is one such run's.
BENCH_REPETITIONS ?= 15

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
	cmake --build build-bench -j $(JOBS) --target tandem-bench
	QT_QPA_PLATFORM=offscreen build-bench/tandem-bench \
	  --benchmark_repetitions=$(BENCH_REPETITIONS) --benchmark_enable_random_interleaving=true \
	  --benchmark_min_time=0.1 --benchmark_report_aggregates_only=true

# build-package/tandem_VERSION_ARCH.deb, for apt install. The package holds
# the two programs only, so CPack's install builds nothing else first.
package: package-deps
	cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
	cmake --build build-package -j $(JOBS) --target tandem tandem-cli
	cd build-package && cpack
	appstreamcli validate --pedantic --no-net dist/tandem.metainfo.xml
	lintian --pedantic --fail-on error,warning build-package/*.deb
	@ls build-package/*.deb

# New inputs the fuzzers find are kept in build-fuzz/corpus/; a crash stops
# the run and leaves its input in build-fuzz/.
fuzz: fuzz-deps
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-16 \
	  -DTANDEM_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	@cd build-fuzz && for t in $(FUZZ_TARGETS); do \
	  echo "== fuzz-$$t, $(FUZZ_SECONDS) s"; \
	  mkdir -p corpus/$$t; \
	  if QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	      LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	      ./fuzz-$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	        corpus/$$t $(CURDIR)/fuzz/seeds/$$t > fuzz-$$t.log 2>&1; then \
	    grep -E '^(Done|stat::number_of_executed_units)' fuzz-$$t.log; \
	  else \
	    tail -n 60 fuzz-$$t.log; echo "fuzz-$$t failed; its log: build-fuzz/fuzz-$$t.log"; exit 1; \
	  fi; \
	done

# The texts marked for translation, new ones added to translations/tandem_en.ts
# unfinished and gone ones dropped, for Qt Linguist to fill in.
LUPDATE := /usr/lib/qt6/bin/lupdate
TRANSLATED_SOURCES := ui output/picture/PictureOutput.cpp
translations: deps
	$(LUPDATE) $(TRANSLATED_SOURCES) -locations none -no-obsolete -source-language ru_RU \
	  -target-language en_US -ts translations/tandem_en.ts

format: format-deps
	git ls-files --cached --others --exclude-standard '*.h' '*.cpp' | xargs -r clang-format -i

clean:
	rm -rf build build-asan build-bench build-fuzz build-package
