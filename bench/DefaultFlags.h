#pragma once

#include <initializer_list>
#include <vector>

// Google Benchmark reads its settings from the command line alone. These
// defaults go in front of what was typed, so that a flag typed again wins.
class DefaultFlags {
public:
    DefaultFlags(int& argc, char**& argv, std::initializer_list<const char*> defaults)
        : m_arguments(argv, argv + argc) {
        m_arguments.insert(m_arguments.begin() + 1, defaults.begin(), defaults.end());
        m_arguments.push_back(nullptr);
        argc = int(m_arguments.size()) - 1;
        argv = const_cast<char**>(m_arguments.data());
    }

private:
    std::vector<const char*> m_arguments;
};
