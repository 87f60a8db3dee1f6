// Asking the database a thing only once.
#pragma once

#include <map>

namespace standin {

/// The map's value under the key, which `read` gives the first time.
template <class Key, class Value, class Read>
const Value& Remember(std::map<Key, Value>& known, const Key& key, Read read) {
    auto found = known.find(key);
    if (found == known.end()) found = known.emplace(key, read()).first;
    return found->second;
}

}  // namespace standin
