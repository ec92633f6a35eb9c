/*
 * Lets a test write a matrix cell by cell instead of generating one. The constructor sets the
 * grid's size, the other calls fill in cells of the one matrix held here, and the result is handed
 * on through matrix() or the conversion. The cell references returned point into that matrix, so
 * they last no longer than this object.
 */
#pragma once

#include "model/Matrix.h"

#include <cstdint>
#include <string_view>

namespace zelvorn::test {

// Small matrices laid out cell by cell, for the export and the description.
class HandMadeMatrix {
public:
    explicit HandMadeMatrix(int32_t width = 30, int32_t height = 30) {
        m_matrix.Settings.GridWidth = width;
        m_matrix.Settings.GridHeight = height;
    }

    // A node with a number, Green and rating 5 unless changed afterwards.
    TMatrixCell& node(int32_t row, int32_t col, int32_t type, int32_t number) {
        TMatrixCell& cell = m_matrix.cell(row, col);
        cell.NodeType = type;
        cell.NodeNumber = number;
        cell.SecurityCode = scGreen;
        cell.SecurityRating = 5;
        return cell;
    }

    TMatrixCell& vertical(int32_t row, int32_t col) { return connector(row, col, ntVertConnector); }
    TMatrixCell& horizontal(int32_t row, int32_t col) {
        return connector(row, col, ntHorzConnector);
    }

    // Slots count from 1, so slot 1 fills index 0 of the three arrays. FileCount is left as it is.
    static void file(TMatrixCell& cell, int slot, std::string_view name, int32_t size,
                     int32_t value) {
        cell.FileName[slot - 1].assign(name);
        cell.FileSize[slot - 1] = size;
        cell.FileValue[slot - 1] = value;
    }

    TMatrix& matrix() { return m_matrix; }
    operator const TMatrix&() const { return m_matrix; }

private:
    TMatrixCell& connector(int32_t row, int32_t col, int32_t type) {
        TMatrixCell& cell = m_matrix.cell(row, col);
        cell.NodeType = type;
        // Connectors carry no node number; -1 marks that.
        cell.NodeNumber = -1;
        return cell;
    }

    TMatrix m_matrix;
};

} // namespace zelvorn::test
