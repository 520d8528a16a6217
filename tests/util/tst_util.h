#pragma once

#include <QObject>

// Text routines: code page, digest, replacement, conversions.
class TestText : public QObject {
    Q_OBJECT
private slots:
    void cp1252RoundTripsEveryByte();
    void md5Suite_data();
    void md5Suite();
    void md5OfPasswordBytes();
    void replaceText_data();
    void replaceText();
    void strToInt_data();
    void strToInt();
    void strToShortDate_data();
    void strToShortDate();
    void commaText_data();
    void commaText();
};

// Controls: mask edit, money edit, clearing and SQL values.
class TestControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void maskTranslation_data();
    void maskTranslation();
    void maskEditText();
    void maskEditRefusesToLoseFocusWhenPartlyFilled();
    void maskEditEscapeAbandons_data();
    void maskEditEscapeAbandons();
    void moneyKeys_data();
    void moneyKeys();
    void moneyProperties();
    void moneyTextWithoutDigits();
    void controlSqlValue_data();
    void controlSqlValue();
    void clearControlsEveryClass();
    void formDialogEnterMovesFocus();
    void monthAndYearChecks_data();
    void monthAndYearChecks();
};

// Whole files: a failure anywhere keeps the old file byte for byte and says why.
class TestFiles : public QObject {
    Q_OBJECT
private slots:
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void streamedWriteSeesEveryFailure();
    void replaceFileTakesTheName();
    void reasonsAreInPortuguese();
};
