/*
 * Collects sections and keys in the order of their first writing, with a map from section name to
 * vector position for quick lookup.
 */
#include "IniDocument.h"

namespace zelvorn {

// The reference holds only until the next new section, which may move the vector's elements.
TIniDocument::TSection& TIniDocument::sectionNamed(std::string_view name) {
    // The size before the push is the index the new section will get; a known name keeps its old
    // one.
    const auto [it, added] = m_sectionIndex.try_emplace(std::string(name), m_sections.size());
    if (added)
        m_sections.push_back(TSection{std::string(name), {}});
    return m_sections[it->second];
}

void TIniDocument::writeString(std::string_view section, std::string_view key,
                               std::string_view value) {
    TSection& target = sectionNamed(section);
    for (auto& [existingKey, existingValue] : target.Keys) {
        if (existingKey == key) {
            existingValue = value;
            return;
        }
    }
    target.Keys.emplace_back(std::string(key), std::string(value));
}

std::string TIniDocument::toBytes() const {
    std::string bytes;
    for (const TSection& section : m_sections) {
        bytes += '[';
        bytes += section.Name;
        bytes += "]\r\n";
        for (const auto& [key, value] : section.Keys) {
            bytes += key;
            bytes += '=';
            bytes += value;
            bytes += "\r\n";
        }
    }
    return bytes;
}

} // namespace zelvorn
