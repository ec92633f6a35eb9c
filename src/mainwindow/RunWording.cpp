/*
 * Words the run's events and refusals for the interface. Events go to runEventText and runLogLine
 * with the settings of interfaceRunWording, and the text comes back as UTF-8 for a QString.
 * Refusals are worded here, through Qt's translations.
 */
#include "RunWording.h"

#include "InterfaceLanguage.h"

#include <QCoreApplication>

namespace zelvorn {

namespace {
// Not meant to be instantiated: it lends the functions below a static tr() whose context is
// "zelvorn::RunWording". Translations are looked up under that name, so changing it would lose
// them.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(zelvorn::RunWording)
};
} // namespace

TRunWording interfaceRunWording() {
    // Asked again at each call, so the next text follows a change of language. Any code but "es"
    // gets English.
    const bool spanish = interfaceLanguageCode() == QLatin1String("es");
    return {spanish ? TDescriptionLanguage::Spanish : TDescriptionLanguage::English, false, true};
}

QString interfaceEventText(const TRunEvent& event) {
    return QString::fromStdString(runEventText(event, interfaceRunWording()));
}

QString interfaceLogLine(const TRunEvent& event) {
    return QString::fromStdString(runLogLine(event, interfaceRunWording()));
}

QString runRefusalText(TRunRefusal refusal) {
    // Without a default case a compiler can warn when a refusal is added and not worded here.
    switch (refusal) {
    case TRunRefusal::NotANode:
        return Words::tr("That cell is no node: point at a node on the map");
    case TRunRefusal::NoIce:
        return Words::tr("This node has no ICE to defeat");
    case TRunRefusal::NotADatastore:
        return Words::tr("Only a DS holds files to take");
    case TRunRefusal::NoSuchFile:
        return Words::tr("The DS has no such file");
    case TRunRefusal::AlertAtTop:
        return Words::tr("The alert clock is full");
    case TRunRefusal::AlertAtBottom:
        return Words::tr("The alert clock is at zero");
    case TRunRefusal::RoundsExhausted:
        return Words::tr("No more rounds can be counted");
    case TRunRefusal::LogFull:
        return Words::tr("The log is full: start a new run");
    case TRunRefusal::TextTooLong:
        return Words::tr("A text holds at most %1 characters").arg(RunMaxTextLength);
    case TRunRefusal::TextNotOneLine:
        return Words::tr("A text is one line, without control characters");
    case TRunRefusal::EmptyText:
        return Words::tr("The text is empty");
    case TRunRefusal::NoRunners:
        // The numbers come from the limits themselves, so the message follows when they change.
        return Words::tr("A run has from %1 to %2 runners")
            .arg(RunnerCountLimits.Min)
            .arg(RunnerCountLimits.Max);
    case TRunRefusal::NotOneLetter:
        return Words::tr("A runner's letter is one character");
    case TRunRefusal::NoSuchRunner:
        return Words::tr("There is no such runner");
    case TRunRefusal::SegmentsOutOfRange:
        return Words::tr("The clock has from %1 to %2 segments")
            .arg(AlertSegmentLimits.Min)
            .arg(AlertSegmentLimits.Max);
    case TRunRefusal::ThresholdPastClock:
        return Words::tr("A threshold lies past the clock's last segment");
    }
    // Reached only by a value outside the cases above, which gets an empty text.
    return QString();
}

} // namespace zelvorn
