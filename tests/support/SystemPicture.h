#pragma once

#include "model/Matrix.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelvorn::test {

// Small systems drawn as text, one word per cell, words apart by blanks:
// "." empty, "|" vertical and "-" horizontal connector (number -1), and a
// node as its type letter and number: S SAN, P SPU, C CPU, D DS, M SM, I IOP
// ("S1", "P12"). Nodes are Green with rating 5; other fields stay empty.
inline constexpr char NodeLetters[] = " SPCDMI";

inline TMatrixCell cellFromWord(const std::string& word) {
    TMatrixCell cell;
    if (word == "|" || word == "-") {
        cell.NodeType = word == "|" ? ntVertConnector : ntHorzConnector;
        cell.NodeNumber = -1;
    } else if (word != ".") {
        const size_t type = std::string(NodeLetters).find(word[0]);
        if (type == std::string::npos || type == 0)
            throw std::invalid_argument("no cell is drawn as " + word);
        cell.NodeType = int32_t(type);
        cell.NodeNumber = std::stoi(word.substr(1));
        cell.SecurityCode = scGreen;
        cell.SecurityRating = 5;
    }
    return cell;
}

// The picture's grid, or one `width` by `height` with the picture at its top
// left and every other cell empty.
inline TMatrix systemFromPicture(const std::vector<std::string>& rows, int32_t width = 0,
                                 int32_t height = 0) {
    std::vector<std::vector<std::string>> words;
    for (const std::string& row : rows) {
        std::istringstream line(row);
        words.emplace_back();
        for (std::string word; line >> word;)
            words.back().push_back(word);
        if (words.back().size() != words.front().size())
            throw std::invalid_argument("rows of the picture differ in length");
    }
    TMatrix matrix;
    const int32_t pictureHeight = int32_t(words.size());
    const int32_t pictureWidth = words.empty() ? 0 : int32_t(words.front().size());
    matrix.Settings.GridHeight = std::max(height, pictureHeight);
    matrix.Settings.GridWidth = std::max(width, pictureWidth);
    for (int32_t row = 0; row < pictureHeight; ++row)
        for (int32_t col = 0; col < pictureWidth; ++col)
            matrix.cell(row, col) = cellFromWord(words[size_t(row)][size_t(col)]);
    return matrix;
}

// The picture of a system, in the words systemFromPicture reads; "?" for a
// cell no word stands for.
inline std::vector<std::string> pictureOf(const TMatrix& matrix) {
    std::vector<std::string> rows;
    for (int32_t row = 0; row < matrix.GridHeight(); ++row) {
        std::string line;
        for (int32_t col = 0; col < matrix.GridWidth(); ++col) {
            const TMatrixCell& cell = matrix.cell(row, col);
            if (col > 0)
                line += ' ';
            if (cell.NodeType == ntEmpty)
                line += '.';
            else if (cell.NodeType == ntVertConnector)
                line += '|';
            else if (cell.NodeType == ntHorzConnector)
                line += '-';
            else if (isNode(cell.NodeType))
                line += NodeLetters[cell.NodeType] + std::to_string(cell.NodeNumber);
            else
                line += '?';
        }
        rows.push_back(line);
    }
    return rows;
}

// `columns` x `rows` nodes, each joined to all its neighbours: a SAN, a CPU
// and SPUs with (columns - 1) x (rows - 1) loops.
inline std::vector<std::string> lattice(int columns, int rows) {
    std::vector<std::string> picture;
    int number = 0;
    for (int row = 0; row < 2 * rows - 1; ++row) {
        std::string line;
        for (int col = 0; col < 2 * columns - 1; ++col) {
            line += col > 0 ? " " : "";
            if (row % 2 == 0 && col % 2 == 0) {
                ++number;
                line += (number == 1 ? "S" : number == 2 ? "C" : "P") + std::to_string(number);
            } else
                line += row % 2 == col % 2 ? "." : row % 2 == 0 ? "-" : "|";
        }
        picture.push_back(line);
    }
    return picture;
}

} // namespace zelvorn::test
