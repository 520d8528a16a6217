/*
 * Declares the client application's test classes. Each is a QObject whose private slots Qt Test
 * runs as test functions, in the order they are declared. A slot ending in _data fills the table
 * of rows for the slot of the same name, which then runs once per row. TestLogin's init runs
 * before each of its tests.
 */
#pragma once

#include <QObject>

class TestMenu : public QObject {
    Q_OBJECT
private slots:
    void windowAtCreation();
    void profilePanel_data();
    void profilePanel();
    void menuTreeMatchesTheTable();
    void itemsWithoutCommandDoNothing();
    void permissions_data();
    void permissions();
    void secondLoginRemovesFirstOperatorsItems();
    void buttonsOutsideThePermissions();
};

class TestLogin : public QObject {
    Q_OBJECT
private slots:
    /* Runs before every TestLogin test function, so each one starts with the shared configuration
       folder already set. */
    void init();
    void acceptedByBothScripts();
    void refusals_data();
    void refusals();
    void shortRecord();
    void blanksOfTheCardTravelEncoded();
    void dialogShowResetsEverything();
    void enterSubmitsOnlyWithAPassword();
    void okHashesThePasswordAsTyped();
    void closingWithoutLoginEndsTheProgram();
    void requestsOnTheWire();
};

class TestWaitWindow : public QObject {
    Q_OBJECT
private slots:
    void looksAsDesigned();
    void animatesWhileShown();
    void staysAboveTheDialogAndGivesTheFocusBack();
    void cancelAppearsAfterAWhile();
    void onlyTheEndOfTheRequestClosesIt();
    void inputWaitsExceptForTheWaitWindow();
};

class TestShippedFonts : public QObject {
    Q_OBJECT
private slots:
    void addedOnlyWhereTheFamilyIsMissing();
};

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void toolkitSpeaksPortuguese();
};

class TestWindowsIcon : public QObject {
    Q_OBJECT
private slots:
    void fileIsTheProgramsDrawing();
};
