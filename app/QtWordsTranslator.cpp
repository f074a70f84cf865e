/*
 * Answers Qt's lookups for a fixed list of its command-line parser words from the program's
 * catalog, under Qt's own context; any other text, or one the catalog leaves untranslated, gets an
 * empty QString.
 */
#include "app/QtWordsTranslator.h"

#include <cstring>

#include "app/ProgramText.h"

namespace {

// The words looked up, as Qt writes them in its context.
const char* const kQtWords[][2] = {
    {"QCommandLineParser", TrCNoop("QCommandLineParser", "Usage: %1")},
    {"QCommandLineParser", TrCNoop("QCommandLineParser", "[options]")},
    {"QCommandLineParser", TrCNoop("QCommandLineParser", "Options:")},
    {"QCommandLineParser", TrCNoop("QCommandLineParser", "Arguments:")},
    {"QCommandLineParser", TrCNoop("QCommandLineParser", "Displays help on commandline options.")},
    {"QCommandLineParser", TrCNoop("QCommandLineParser", "Displays help including Qt specific options.")},
    {"QCommandLineParser", TrCNoop("QCommandLineParser", "Displays version information.")},
    {"QCommandLineParser", TrCNoop("QCommandLineParser", "Unknown option '%1'.")},
    {"QCommandLineParser", TrCNoop("QCommandLineParser", "Unknown options: %1.")},
    {"QCommandLineParser", TrCNoop("QCommandLineParser", "Missing value after '%1'.")},
    {"QCommandLineParser", TrCNoop("QCommandLineParser", "Unexpected value after '%1'.")}};

}  // namespace

QString TQtWordsTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
    // A null context or source text gets no translation, and strcmp is never handed a null.
    if (!context || !sourceText) return {};
    for (const auto& [qtContext, text] : kQtWords) {
        // Only a pair listed in kQtWords is looked up: both context and text must match exactly.
        if (std::strcmp(context, qtContext) != 0 || std::strcmp(sourceText, text) != 0) continue;
        const std::string found = TrC(context, sourceText);
        // A result equal to the source text counts as untranslated and comes back empty, so Qt
        // shows its own words.
        return found == sourceText ? QString() : QString::fromStdString(found);
    }
    return {};
}
