#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zelvorn {

// An INI text built in memory the way the profile writer builds a file: sections
// in the order they are first written, keys within a section likewise, and a key
// written again replaces its value where it stands. Names match exactly; values
// are bytes and pass through untouched.
class TIniDocument {
public:
    void writeString(std::string_view section, std::string_view key, std::string_view value);

    // "[section]" and "key=value" lines ending in CR LF, no blank lines between sections.
    std::string toBytes() const;

private:
    struct TSection {
        std::string Name;
        std::vector<std::pair<std::string, std::string>> Keys;
    };

    TSection& sectionNamed(std::string_view name);

    std::vector<TSection> m_sections;
    // A large export writes thousands of sections; finding one must not scan them all.
    std::unordered_map<std::string, size_t> m_sectionIndex;
};

} // namespace zelvorn
