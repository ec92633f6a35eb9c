/*
 * Supplies the wording of the system description in Spanish and in English. descriptionPhrases
 * picks one of two shared objects without state, and the caller asks it for one line at a time,
 * passing plain numbers and text. Codes and types with no name fall back to their number, so a
 * line comes out for unexpected values too.
 */
#include "DescriptionPhrases.h"

#include "model/Vocabulary.h"

namespace zelvorn {

namespace {

std::string iceName(int32_t iceType, std::string unknown) {
    // The fallback comes in by value and doubles as the output argument, so whatever it holds
    // after the call is the answer.
    IceName(iceType, unknown); // leaves the fallback for a code it does not know
    return unknown;
}

// The wording the program has always written, byte for byte (Windows-1252).
class SpanishPhrases final : public DescriptionPhrases {
public:
    std::string title() const override { return "DESCRIPCION DEL SISTEMA DE MATRIZ"; }
    std::string systemRating(int32_t rating) const override {
        return "Nivel del Sistema: " + std::to_string(rating);
    }
    // The literal is split after the escape because a hex escape swallows the hex digits that
    // follow it, and the "d" of "digo" is one.
    std::string systemCode(int32_t code) const override {
        // 0xF3 is "ó" in Windows-1252.
        return "C\xF3"
               "digo de Seguridad del Sistema: " +
               std::to_string(code);
    }
    // The range is ignored on purpose of the fixed wording: this line reads the same with or
    // without ICE in the system.
    std::string iceRatings(std::optional<TIceRatingRange>) const override {
        return "Nivel de los PAI: ????????????????";
    }
    // typeSentence brings its own leading full stop and space, so number 12 and ntDS give "Nodo
    // 12. Banco de Datos."
    std::string nodeTitle(int32_t number, int32_t nodeType) const override {
        return "Nodo " + std::to_string(number) + typeSentence(nodeType);
    }
    std::string securityCode(int32_t code) const override {
        return "Codigo de Seguridad:" + std::to_string(code);
    }
    std::string comment(std::string_view message) const override {
        return "Comentario: " + std::string(message);
    }
    // The rating stays unnamed because the Spanish line has no place for it; only the English one
    // prints it.
    std::string ice(int32_t iceType, int32_t) const override {
        return "PAI: " + iceName(iceType, "desconocido (" + std::to_string(iceType) + ")");
    }
    std::string fileCount(int32_t count) const override {
        return "Cantidad de Valores:" + std::to_string(count);
    }
    // The two zeros are added as text, so no multiplication can overflow: 45 for file 1 gives
    // "Valor1=4500." A stored 0 would read "000.", but descriptionLines skips zero values before
    // calling.
    std::string fileValue(int file, int32_t hundreds) const override {
        return "Valor" + std::to_string(file) + "=" + std::to_string(hundreds) + "00.";
    }

private:
    static std::string typeSentence(int32_t nodeType) {
        switch (nodeType) {
        case ntSAN:
            return ". Nodo de acceso al Sistema.";
        case ntSPU:
            return ". Unidad de SubProceso.";
        case ntCPU:
            return ". Unidad Central de Proceso.";
        case ntDS:
            return ". Banco de Datos.";
        case ntSM:
            return ". Modulo Esclavo.";
        case ntIOP:
            return ". Puerto de Entrada/Salida.";
        default:
            return ". Tipo de nodo desconocido (" + std::to_string(nodeType) + ").";
        }
    }
};

// English for the table: codes by the colour players know them by, and the
// ICE ratings the Spanish wording leaves out.
class EnglishPhrases final : public DescriptionPhrases {
public:
    std::string title() const override { return "MATRIX SYSTEM DESCRIPTION"; }
    std::string systemRating(int32_t rating) const override {
        return "System Rating: " + std::to_string(rating);
    }
    std::string systemCode(int32_t code) const override {
        return "System Security Code: " + codeName(code);
    }
    std::string iceRatings(std::optional<TIceRatingRange> range) const override {
        // The empty range must be ruled out before Lowest and Highest are read.
        if (!range)
            return "ICE Ratings: no ICE in the system";
        // A single rating gets the singular form: 4 and 4 give "ICE Rating: 4", while 3 and 7 give
        // "ICE Ratings: 3 to 7".
        if (range->Lowest == range->Highest)
            return "ICE Rating: " + std::to_string(range->Lowest);
        return "ICE Ratings: " + std::to_string(range->Lowest) + " to " +
               std::to_string(range->Highest);
    }
    std::string nodeTitle(int32_t number, int32_t nodeType) const override {
        // Unlike typeSentence, typeName returns the bare name, and the full stops are added here.
        return "Node " + std::to_string(number) + ". " + typeName(nodeType) + ".";
    }
    std::string securityCode(int32_t code) const override {
        return "Security Code: " + codeName(code);
    }
    std::string comment(std::string_view message) const override {
        return "Comment: " + std::string(message);
    }
    std::string ice(int32_t iceType, int32_t iceRating) const override {
        return "ICE: " + iceName(iceType, "unknown (" + std::to_string(iceType) + ")") +
               ", rating " + std::to_string(iceRating);
    }
    std::string fileCount(int32_t count) const override {
        return "Data Files: " + std::to_string(count);
    }
    // The value is widened to 64 bits before the multiplication, since a stored value above
    // 21,474,836 times 100 no longer fits in 32 bits. 45 gives 4500.
    std::string fileValue(int file, int32_t hundreds) const override {
        return "Value of File " + std::to_string(file) + ": " +
               std::to_string(int64_t(hundreds) * 100);
    }

private:
    // A code only a damaged file holds has no colour: its number is shown.
    static std::string codeName(int32_t code) {
        // An empty word is the sign that the code has no name.
        const std::string word = securityCodeWord(code);
        return word.empty() ? std::to_string(code) : word;
    }
    static std::string typeName(int32_t nodeType) {
        switch (nodeType) {
        case ntSAN:
            return "System Access Node";
        case ntSPU:
            return "Sub-Processor Unit";
        case ntCPU:
            return "Central Processing Unit";
        case ntDS:
            return "Datastore";
        case ntSM:
            return "Slave Module";
        case ntIOP:
            return "Input/Output Port";
        default:
            return "Unknown node type (" + std::to_string(nodeType) + ")";
        }
    }
};

} // namespace

const DescriptionPhrases& descriptionPhrases(TDescriptionLanguage language) {
    // Both objects are built on the first call and live until the program ends, so callers may
    // keep the reference. Any value other than English gets the Spanish wording.
    static const SpanishPhrases Spanish;
    static const EnglishPhrases English;
    if (language == TDescriptionLanguage::English)
        return English;
    return Spanish;
}

} // namespace zelvorn
