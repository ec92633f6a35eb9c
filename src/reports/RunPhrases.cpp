/*
 * Holds the English and Spanish wording of a run and fills it with values. Fixed phrases are
 * looked up by enum value in one table per language, with numbered places for headings and recap
 * lines and lettered places for events. An event first gets its phrase from phraseOf, then fill
 * asks for the value of each place it meets. The wording settings decide along the way what a text
 * for players leaves out. Text is inserted as given, so a caller that needs it escaped does so
 * beforehand.
 */
#include "RunPhrases.h"

#include "model/Vocabulary.h"

#include <QDateTime>

#include <array>
#include <vector>

namespace zelvorn {

namespace {

// Relies on Round being the last word of the enum; one added after it would index past both
// tables. A table with too few entries still compiles and ends in null pointers, so a new word
// needs its entry in both languages.
constexpr size_t WordCount = size_t(TRunWord::Round) + 1;

// In the order of TRunWord.
constexpr std::array<const char*, WordCount> EnglishWords{
    "Run recap: {1}",
    "Run recap",
    "The game master's recap.",
    "The players' recap.",
    "The system",
    "Grid: {1} x {2}",
    "Security: {1}, rating {2}",
    "Nodes: {1}",
    "Nodes revealed: {1}",
    "Runners: {1}",
    "{1} ({2})",
    "Totals",
    "Nodes visited: {1}",
    "Nodes broken into: {1}",
    "Nodes crashed: {1}",
    "ICE defeated: {1}",
    "ICE still active on revealed nodes: {1}",
    "The path taken",
    "{1}, {2}",
    "{1}, {2}, round {3}",
    "ICE beaten",
    "{1} (rating {2}) on {3}",
    "ICE on {1}",
    "Files taken",
    "{1} (file {2}): {3} NY",
    "Erased: {1}",
    "Files taken in all: {1}, worth {2} NY",
    "The alert",
    "Peak: {1} of {2}",
    "{1} ({2}): {3}",
    "No threshold crossed.",
    "Notes",
    "{1}: {2}",
    "Timeline",
    "Round {1}",
    "Nothing has happened yet.",
    "None.",
    "Round {1}",
};

// Has to keep the order of the English table and the meaning of its numbers, since callers pass
// the same values for both languages.
constexpr std::array<const char*, WordCount> SpanishWords{
    "Resumen de la partida: {1}",
    "Resumen de la partida",
    "Resumen del director de juego.",
    "Resumen de los jugadores.",
    "El sistema",
    "Cuadrícula: {1} x {2}",
    "Seguridad: {1}, nivel {2}",
    "Nodos: {1}",
    "Nodos descubiertos: {1}",
    "Corredores: {1}",
    "{1} ({2})",
    "Totales",
    "Nodos visitados: {1}",
    "Nodos forzados: {1}",
    "Nodos caídos: {1}",
    "PAI vencidos: {1}",
    "PAI aún activos en nodos descubiertos: {1}",
    "El camino seguido",
    "{1}, {2}",
    "{1}, {2}, ronda {3}",
    "PAI vencidos",
    "{1} (nivel {2}) en {3}",
    "PAI de {1}",
    "Archivos tomados",
    "{1} (archivo {2}): {3} NY",
    "Borrados: {1}",
    "Archivos tomados en total: {1}, por {2} NY",
    "La alerta",
    "Máximo: {1} de {2}",
    "{1} ({2}): {3}",
    "No se cruzó ningún umbral.",
    "Notas",
    "{1}: {2}",
    "Cronología",
    "Ronda {1}",
    "Todavía no ha pasado nada.",
    "Ninguno.",
    "Ronda {1}",
};

// The event phrases: {r} runner, {n} node, {c} the node's code (and rating),
// {i} ICE, {k} ICE rating, {t} text, {a} alert, {o} round, {f} copied files,
// {w} worth, {e} erased files.
enum class TPhrase {
    // The order is that of both phrase tables, and Count has to stay last because it sizes them.
    // FilesErased is a tail added to FilesTaken, and NoFiles stands in for an empty list; the
    // others are whole lines.
    VisitedOn, VisitedOff, BrokenInOn, BrokenInOff, IceOn, IceOnForPlayers, IceOff,
    CrashedOn, CrashedOff, FilesTaken, FilesErased, NoFiles, Note, NoteRemoved, RunnerMoved,
    AlertRaised, AlertLowered, ThresholdCrossed, NextRound, LogLine, Count
};

constexpr std::array<const char*, size_t(TPhrase::Count)> EnglishPhrases{
    "{r} reached {n}",
    "{r}: {n} no longer visited",
    "{r} broke into {n}{c}",
    "{r}: {n} no longer broken into",
    "{r} defeated {i} (rating {k}) on {n}",
    "{r} beat the ICE on {n}",
    "{r}: the ICE on {n} no longer defeated",
    "{r} crashed {n}",
    "{r}: {n} no longer crashed",
    "{r} took files from {n}: copied {f} ({w} NY)",
    "; erased {e}",
    "none",
    "{r}: note on {n}: {t}",
    "{r}: note on {n} removed",
    "{r} moved to {n}",
    "{r}: alert raised to {a}",
    "{r}: alert lowered to {a}",
    "The alert reached {t} ({a})",
    "Round {o} begins",
    "{t}",
};

// Values are found by letter, not by position, so a translation may put its places in another
// order.
constexpr std::array<const char*, size_t(TPhrase::Count)> SpanishPhrases{
    "{r} llegó a {n}",
    "{r}: {n} ya no está visitado",
    "{r} entró en {n}{c}",
    "{r}: {n} ya no está forzado",
    "{r} venció a {i} (nivel {k}) en {n}",
    "{r} venció el PAI de {n}",
    "{r}: el PAI de {n} ya no está vencido",
    "{r} hizo caer {n}",
    "{r}: {n} ya no está caído",
    "{r} tomó archivos de {n}: copiados {f} ({w} NY)",
    "; borrados {e}",
    "ninguno",
    "{r}: nota en {n}: {t}",
    "{r}: nota de {n} quitada",
    "{r} pasó a {n}",
    "{r}: alerta subida a {a}",
    "{r}: alerta bajada a {a}",
    "La alerta llegó a {t} ({a})",
    "Empieza la ronda {o}",
    "{t}",
};

// Indexed by the code itself, so runCodeWord checks the range before it looks here.
constexpr std::array<const char*, 4> SpanishCodes{"Azul", "Verde", "Naranja", "Rojo"};

bool spanish(TDescriptionLanguage language) {
    return language == TDescriptionLanguage::Spanish;
}

const char* phrase(TPhrase which, TDescriptionLanguage language) {
    return (spanish(language) ? SpanishPhrases : EnglishPhrases)[size_t(which)];
}

// `pattern` with each {x} taken from `value(x)`, in one pass, so that a value
// holding braces is never filled in itself.
template <typename Value> std::string fill(std::string_view pattern, const Value& value) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        // Only a brace, one character and a closing brace make a place; anything else, such as
        // "{ab}", is copied as it stands. The length test keeps both look-aheads inside the
        // pattern.
        if (pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}') {
            text += value(pattern[at + 1]);
            // Skips the key and the closing brace, with the loop's own step moving past them.
            // "Round {o} begins" with "3" for o gives "Round 3 begins".
            at += 2;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

} // namespace

std::string runCodeWord(int32_t code, TDescriptionLanguage language) {
    // A code outside the named colours is shown as its number, and this also keeps the table index
    // below in range.
    if (code < scBlue || code > scRed)
        return std::to_string(code);
    return spanish(language) ? SpanishCodes[size_t(code)] : securityCodeWord(code);
}

namespace {

// Lists file numbers from 1: with the first and third flags set it gives "1, 3", and with none set
// the word for no files.
std::string fileList(const std::array<bool, FilesPerCell>& files, TDescriptionLanguage language) {
    std::string list;
    for (int file = 0; file < FilesPerCell; ++file)
        if (files[size_t(file)])
            list += (list.empty() ? "" : ", ") + std::to_string(file + 1);
    return list.empty() ? phrase(TPhrase::NoFiles, language) : list;
}

std::string iceName(int32_t iceType) {
    // This text is kept when IceName does not know the type.
    std::string name = "ICE " + std::to_string(iceType);
    IceName(iceType, name);
    return name;
}

TPhrase phraseOf(const TRunEvent& event, const TRunWording& wording) {
    // For kinds that can be set and taken back, On tells which of the two happened.
    const auto toggle = [&](TPhrase on, TPhrase off) { return event.On ? on : off; };
    switch (event.Kind) {
    case TRunEventKind::Visited:
        return toggle(TPhrase::VisitedOn, TPhrase::VisitedOff);
    case TRunEventKind::BrokenIn:
        return toggle(TPhrase::BrokenInOn, TPhrase::BrokenInOff);
    case TRunEventKind::IceDefeated:
        // The players' phrase has no place for the ICE's name or rating, so neither can reach
        // their text.
        return toggle(wording.ForPlayers ? TPhrase::IceOnForPlayers : TPhrase::IceOn,
                      TPhrase::IceOff);
    case TRunEventKind::Crashed:
        return toggle(TPhrase::CrashedOn, TPhrase::CrashedOff);
    case TRunEventKind::FilesTaken:
        return TPhrase::FilesTaken;
    case TRunEventKind::Note:
        // An event with empty text stands for a note that was removed.
        return event.Text.empty() ? TPhrase::NoteRemoved : TPhrase::Note;
    case TRunEventKind::RunnerMoved:
        return TPhrase::RunnerMoved;
    case TRunEventKind::AlertRaised:
        return TPhrase::AlertRaised;
    case TRunEventKind::AlertLowered:
        return TPhrase::AlertLowered;
    case TRunEventKind::ThresholdCrossed:
        return TPhrase::ThresholdCrossed;
    case TRunEventKind::NextRound:
        return TPhrase::NextRound;
    case TRunEventKind::LogLine:
        break;
    }
    // Reached by plain log lines and by any kind the switch does not name: the line is then just
    // the event's text.
    return TPhrase::LogLine;
}

} // namespace

std::string runWord(TRunWord word, TDescriptionLanguage language,
                    std::initializer_list<std::string_view> values) {
    // Copied into a vector because an initializer_list cannot be indexed.
    const std::vector<std::string_view> filled(values);
    return fill((spanish(language) ? SpanishWords : EnglishWords)[size_t(word)], [&](char key) {
        // "{1}" takes the first value. A place without a value comes out empty, and a key below
        // '1' wraps round to a huge index and ends up the same way.
        const size_t index = size_t(key - '1');
        return index < filled.size() ? std::string(filled[index]) : std::string();
    });
}

std::string runNodeLabel(const TEventNode& node) {
    const std::string type = nodeTypeWord(node.NodeType);
    // Gives labels such as "DS 12", or "? 12" for a type without a word.
    return (type.empty() ? "?" : type) + " " + std::to_string(node.NodeNumber);
}

std::string runEventText(const TRunEvent& event, const TRunWording& wording) {
    const TDescriptionLanguage language = wording.Language;
    const TPhrase which = phraseOf(event, wording);
    std::string text = fill(phrase(which, language), [&](char key) -> std::string {
        switch (key) {
        case 'r':
            return event.Runner;
        case 'n':
            return runNodeLabel(event.Node);
        // The value brings its own leading space, so the phrase closes up when there is none. The
        // game master reads " (Orange 7)", players " (Orange)" if codes are shown and nothing
        // otherwise.
        case 'c':
            if (!wording.ForPlayers)
                return " (" + runCodeWord(event.Node.SecurityCode, language) + " " +
                       std::to_string(event.Node.SecurityRating) + ")";
            return wording.ShowCodes ? " (" + runCodeWord(event.Node.SecurityCode, language) + ")"
                                     : std::string();
        case 'i':
            return iceName(event.Node.IceType);
        case 'k':
            return std::to_string(event.Node.IceRating);
        case 't':
            return event.Text;
        case 'a':
            return std::to_string(event.Alert);
        case 'o':
            return std::to_string(event.Round);
        case 'f':
            return fileList(event.FilesCopied, language);
        case 'w':
            return std::to_string(event.CopiedWorth);
        default:
            return {};
        }
    });
    // Erased files are told to the game master only, and only when there are some. The tail has a
    // single place, so its key need not be looked at.
    if (which == TPhrase::FilesTaken && !wording.ForPlayers &&
        event.FilesErased != std::array<bool, FilesPerCell>{})
        text += fill(phrase(TPhrase::FilesErased, language),
                     [&](char) { return fileList(event.FilesErased, language); });
    return text;
}

// Takes seconds since the epoch and gives hours and minutes on a 24-hour clock in the given zone.
// The date is not shown.
std::string runClockTime(TWallTime time, const QTimeZone& zone) {
    return QDateTime::fromSecsSinceEpoch(time, zone)
        .toString(QStringLiteral("HH:mm"))
        .toStdString();
}

std::string runLogLine(const TRunEvent& event, const TRunWording& wording, const QTimeZone& zone) {
    // The escaped bytes are a middle dot in UTF-8.
    const std::string dot = " \xC2\xB7 ";
    std::string line;
    // Without a round the line starts at the time. With one it reads, for instance, "Round 2 ·
    // 21:40 · Round 2 begins".
    if (event.Round > 0)
        line = runWord(TRunWord::Round, wording.Language, {std::to_string(event.Round)}) + dot;
    return line + runClockTime(event.Time, zone) + dot + runEventText(event, wording);
}

} // namespace zelvorn
