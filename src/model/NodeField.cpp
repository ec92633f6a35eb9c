/*
 * Reads, checks and writes a single field of a matrix cell, picked by a TNodeFieldRef, with
 * numbers and texts sharing one variant. Number fields go through numberIn, which turns the
 * reference into a pointer into the cell; the two text fields are handled apart. nodeFieldAllows
 * looks only at the reference and the value, not at a cell, and assignNodeFieldValue does not call
 * it, so a caller that wants the limits kept must ask first.
 */
#include "NodeField.h"

#include "Vocabulary.h"

namespace zelvorn {

namespace {

// The number field `ref` names in `cell`, const or not; null for a text field.
template <typename Cell> auto numberIn(Cell& cell, TNodeFieldRef ref) -> decltype(&cell.NodeType) {
    // A const cell yields a const pointer, so reading and writing share this one switch.
    switch (ref.Field) {
    case TNodeField::NodeType:
        return &cell.NodeType;
    case TNodeField::NodeNumber:
        return &cell.NodeNumber;
    case TNodeField::SecurityCode:
        return &cell.SecurityCode;
    case TNodeField::SecurityRating:
        return &cell.SecurityRating;
    case TNodeField::IceType:
        return &cell.IceType;
    case TNodeField::IceRating:
        return &cell.IceRating;
    case TNodeField::FileSize:
        return &cell.FileSize.at(ref.File);
    case TNodeField::FileValue:
        return &cell.FileValue.at(ref.File);
    case TNodeField::Message:
    case TNodeField::FileName:
        break;
    }
    return nullptr;
}

bool isFileField(TNodeField field) {
    return field == TNodeField::FileName || field == TNodeField::FileSize ||
           field == TNodeField::FileValue;
}

} // namespace

bool isTextField(TNodeField field) {
    return field == TNodeField::Message || field == TNodeField::FileName;
}

TLimits nodeFieldLimits(TNodeField field) {
    switch (field) {
    case TNodeField::NodeType:
        return {ntSAN, ntIOP};
    case TNodeField::NodeNumber:
        return {1, StoredNumberLimits.Max};
    case TNodeField::SecurityCode:
        return SecurityCodeLimits;
    case TNodeField::SecurityRating:
        return SecurityRatingLimits;
    case TNodeField::IceType:
        return {0, MaxIceCode};
    case TNodeField::IceRating:
        return {0, StoredNumberLimits.Max};
    case TNodeField::FileSize:
        return TypedFileSizeLimits;
    case TNodeField::FileValue:
        // The limits are those of the typed amount, while the cell stores hundreds: a typed 2500
        // is held as 25.
        return {TypedFileValueLimits.Min / 100, TypedFileValueLimits.Max / 100};
    case TNodeField::Message:
    case TNodeField::FileName:
        break;
    }
    return {0, 0};
}

int nodeFieldCapacity(TNodeField field) {
    if (field == TNodeField::Message)
        return MessageCapacity;
    return field == TNodeField::FileName ? FileNameCapacity : 0;
}

TNodeFieldValue nodeFieldValue(const TMatrixCell& cell, TNodeFieldRef ref) {
    // Both texts must be dealt with before the last line, which dereferences numberIn's result
    // without a test and would meet null for them.
    if (ref.Field == TNodeField::Message)
        return std::string(cell.Message.view());
    if (ref.Field == TNodeField::FileName)
        return std::string(cell.FileName.at(ref.File).view());
    return *numberIn(cell, ref);
}

bool nodeFieldAllows(TNodeFieldRef ref, const TNodeFieldValue& value) {
    if (isFileField(ref.Field) && (ref.File < 0 || ref.File >= FilesPerCell))
        return false;
    if (isTextField(ref.Field)) {
        const std::string* text = std::get_if<std::string>(&value);
        return text && int(text->size()) <= nodeFieldCapacity(ref.Field);
    }
    const int32_t* number = std::get_if<int32_t>(&value);
    return number && nodeFieldLimits(ref.Field).allows(*number);
}

void assignNodeFieldValue(TMatrixCell& cell, TNodeFieldRef ref, const TNodeFieldValue& value) {
    // The kind held by the value picks the branch. A text meant for a number field matches neither
    // inner test, and a number meant for a text field gets null from numberIn, so both leave the
    // cell untouched.
    if (const std::string* text = std::get_if<std::string>(&value)) {
        if (ref.Field == TNodeField::Message)
            cell.Message.assign(*text);
        else if (ref.Field == TNodeField::FileName)
            cell.FileName.at(ref.File).assign(*text);
    } else if (int32_t* number = numberIn(cell, ref)) {
        *number = std::get<int32_t>(value);
    }
}

} // namespace zelvorn
