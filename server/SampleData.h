#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace demo {

class SqlDb;

// The operators every sample database has, whatever its seed and scale.
struct DemoOperator {
    QString card;     // 000.000.000.000
    QString password; // typed at login; the database keeps its MD5 text
    QString profile;
    bool active;
};
QList<DemoOperator> demoOperators();

// The sample data's fixed frame: one provider, the six months of data and
// the moment the data was "taken", which stamps every issue date so that the
// same seed and scale always give the same answers.
namespace sample {
inline constexpr char kProvider[] = "001";
inline constexpr char kProviderEntity[] = "00001";
// A second provider with no client company: every report of its operator
// is an "Ok" answer with no rows.
inline constexpr char kEmptyProvider[] = "002";
inline constexpr char kEmptyProviderEntity[] = "00002";
const DemoOperator& emptyProviderOperator(); // 444.444.444.444 / vazio1, every menu item
inline constexpr int kFirstYear = 2026;
inline constexpr int kFirstMonth = 7; // July to December 2026
inline constexpr int kMonths = 6;
QDateTime referenceMoment(); // 15/12/2026 18:30:00
// Every menu item name of the client's main menu, in menu order.
QStringList allMenuItems();
} // namespace sample

// Fills an empty database made by createSchema with sample data. The same
// seed and scale give the same rows. Scale 1: 4 client companies, about 200
// members, a few thousand sales; members, sales and merchants grow with it
// (scale 100: about 20 000 members).
void generateSampleData(SqlDb& db, quint64 seed, int scale);

} // namespace demo
