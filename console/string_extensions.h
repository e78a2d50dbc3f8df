#pragma once
// Small helpers of the console: the SHA-256 digest of a text, and queue-style operations on a list.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct StringExtensions {
    // The SHA-256 digest of the text's UTF-8 bytes as 64 lowercase hexadecimal digits.
    static std::string Sha256(std::string_view text);
};

struct ListExtensions {
    // Removes and returns item 0; the list must not be empty.
    template <class T>
    static T DequeueFromList(std::vector<T>& list) {
        T item = std::move(list.front());
        list.erase(list.begin());
        return item;
    }
    template <class T>
    static void EnqueueToList(std::vector<T>& list, T item) {
        list.push_back(std::move(item));
    }
    template <class T>
    static void InsertHead(std::vector<T>& list, T item) {
        list.insert(list.begin(), std::move(item));
    }
};

}  // namespace game
