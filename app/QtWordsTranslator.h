#pragma once
// Qt's own words that reach the user, the command line's help and errors ("Usage: %1",
// "Options:"), in the user's language from the program's catalog under Qt's context: the
// program ships no Qt catalog.
#include <QTranslator>

class TQtWordsTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};
