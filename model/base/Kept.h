#pragma once
// A value kept with what it was made from, and made again only when that
// changes: a window that refreshes at every change of the design spares
// what the change did not touch. If making it throws, the value and its
// key stay as they were.

#include <optional>
#include <utility>

namespace tandem {

template <typename Key, typename Value>
class Kept final {
  public:
    // The value for `key`: kept, or make()'s.
    template <typename Make>
    const Value& For(Key key, Make&& make) {
        if (!m_key || !(*m_key == key)) {
            m_value = make();
            m_key = std::move(key);
        }
        return m_value;
    }

  private:
    std::optional<Key> m_key;
    Value m_value{};
};

}  // namespace tandem
