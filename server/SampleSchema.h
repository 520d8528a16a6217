#pragma once

namespace demo {

class SqlDb;

// Creates the tables and indexes of the sample database (an empty file).
// Amounts are integer cents, percentages integer hundredths of a per cent,
// dates ISO text (yyyy-mm-dd, yyyy-mm-dd hh:mm:ss), document numbers digits
// only; the scripts format them on the way out.
void createSchema(SqlDb& db);

} // namespace demo
