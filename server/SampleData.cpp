/*
 * Builds a deterministic sample database: one Generator, seeded once, writes every table inside a
 * single transaction. Its steps run in a fixed order, and each later step reads lists an earlier
 * one filled: company codes, merchants per company, profile codes, staff and company operator
 * cards, members. All random values come from one Rng sequence, so the same seed and scale always
 * give the same rows. The reference moment caps every sale, reversal and request date.
 */
#include "server/SampleData.h"

#include "server/BrFormat.h"
#include "server/Rng.h"
#include "server/SampleWords.h"
#include "server/SqlDb.h"

#include "util/Cp1252.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace demo {

// Each entry holds the card as printed, its password, profile name and active flag; writeOperators
// stores the card with its dots removed. The last entry is written as an inactive card.
QList<DemoOperator> demoOperators()
{
    return {
        {u"123.456.789.012"_s, u"123456"_s, u"ADMINISTRADOR"_s, true},
        {u"987.654.321.000"_s, u"654321"_s, u"CONSULTA"_s, true},
        {u"555.444.333.222"_s, u"rh2026"_s, u"RH EMPRESA"_s, true},
        {u"111.111.111.111"_s, u"111111"_s, u"ADMINISTRADOR"_s, false},
    };
}

namespace sample {

// The single operator of the second, empty provider. It is a static local, so the returned
// reference stays valid after the call.
const DemoOperator& emptyProviderOperator()
{
    static const DemoOperator op{u"444.444.444.444"_s, u"vazio1"_s, u"ADMINISTRADOR"_s, true};
    return op;
}

// Sales, reversals and requests are never dated after this moment, and its date is the last
// purchase day of a member still active.
QDateTime referenceMoment()
{
    // UTC: plain wall-clock times, the same under every time zone.
    return QDateTime(QDate(2026, 12, 15), QTime(18, 30, 0), Qt::UTC);
}

// The ADMINISTRADOR profile is granted this whole list. Of the three profiles written, only that
// one holds ComprovanteVendaEstorno1, the item Packets requires for sales and reversals.
QStringList allMenuItems()
{
    return {u"Relatrios1"_s,
            u"SimplesComferncia1"_s,
            u"SolicitaesporMsAno1"_s,
            u"ExtratodeComprasdoAssociadoTodos1"_s,
            u"ExtratodeComprasdoAssociadoporAssociado1"_s,
            u"ExtratodeComprasporConveniadoTodos1"_s,
            u"ExtratodeComprasporconveniadoporConveniado1"_s,
            u"SintticodeComprasdaAssociaoporAssociado1"_s,
            u"RelatriodeCaixaporData1"_s,
            u"DocumentosGerados1"_s,
            u"FaturadoAssociadoTodos1"_s,
            u"FaturadoAssociadoporAssociado1"_s,
            u"FaturadoConveniadoTodos1"_s,
            u"FaturadoConveniadoporConveniado1"_s,
            u"SintticodeComprasdaAssociaoporConveniado1"_s,
            u"SolicitarGrupodeRelatrios1"_s,
            u"ComprovanteVendaEstorno1"_s,
            u"Listas1"_s,
            u"Associados2"_s,
            u"CartesdeOperao1"_s,
            u"Bloqueados1"_s,
            u"Ativos1"_s,
            u"Todos1"_s,
            u"CartesdeCrdito2"_s,
            u"Bloqueados2"_s,
            u"Ativos2"_s,
            u"Todos2"_s,
            u"Utilitrios1"_s,
            u"TrocardeOperador1"_s,
            u"ParametrosdeInicializao1"_s,
            u"N2"_s,
            u"Visualizarrelatriosalvoemdisco1"_s,
            u"ArquivodeExportaoparaFolhadePagamento1"_s,
            u"Sair1"_s};
}

} // namespace sample

namespace {

// Marker value that binds an SQL NULL at its position.
struct Null {};

void bindOne(SqlStatement& s, int i, const QString& v)
{
    s.bind(i, v);
}
void bindOne(SqlStatement& s, int i, qint64 v)
{
    s.bind(i, v);
}
void bindOne(SqlStatement& s, int i, int v)
{
    // Widened so int and qint64 values bind the same way.
    s.bind(i, qint64(v));
}
void bindOne(SqlStatement& s, int i, Null)
{
    s.bindNull(i);
}
// An empty optional binds NULL, so optional dates can go straight into insert.
void bindOne(SqlStatement& s, int i, const std::optional<QString>& v)
{
    if (v)
        s.bind(i, *v);
    else
        s.bindNull(i);
}

// Lets a string concatenation passed to insert be bound as text.
template <typename A, typename B> void bindOne(SqlStatement& s, int i, const QStringBuilder<A, B>& v)
{
    s.bind(i, QString(v));
}

template <typename... Values> void insert(SqlStatement& statement, const Values&... values)
{
    int index = 0;
    (bindOne(statement, ++index, values), ...);
    statement.step();
    // The reset leaves the prepared statement ready for the next row, so one statement serves a
    // whole loop.
    statement.reset();
}

QString iso(const QDate& day)
{
    return day.toString(Qt::ISODate);
}
QString iso(const QDateTime& moment)
{
    return moment.toString(u"yyyy-MM-dd hh:mm:ss"_s);
}

// Hashes the Windows-1252 bytes of the password and keeps the lowercase hexadecimal MD5 text.
QString md5Text(const QString& password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(cp1252::encode(password), QCryptographicHash::Md5).toHex());
}

// In-memory copy of a written member, kept so that sales and request descriptions can be drawn
// from it later.
struct Member {
    qint64 sequencial = 0;
    // Index into companies_ and companyCities_, not a company code.
    int company = 0;
    QString name;
    QString cpf;
    QString inscricao;
    bool parcelamento = true;
    // Compared with the sum of a month's instalments when sales are drawn.
    qint64 monthlyLimit = 0;
    QString activeCard;    // empty when the member has no usable card
    QDate lastPurchaseDay; // purchases stop here (card blocked or membership ended)
};

// A drawn sale, held until all members are done so that the sales can be sorted by time before
// codes are given.
struct Sale {
    QDateTime moment;
    qint64 member;
    QString card;
    QString merchant;
    QString operatorCard;
    // 1 for a single payment and 2 for a sale split into instalments, matching the two
    // tipo_transacao rows.
    int kind;
    qint64 value;
    int instalments;
    std::optional<QDateTime> reversal;
};

class Generator {
public:
    Generator(SqlDb& db, quint64 seed, int scale)
        : db_(db)
        , rng_(seed)
        , seed_(seed)
        , scale_(scale)
    {
    }

    // The order is required. Merchants link to companies, operators need the profile codes, sales
    // need the staff cards and members, and requests need the company cards and members. Moving a
    // step would change every random draw after it.
    void run()
    {
        db_.exec("BEGIN");
        writeMeta();
        writeProvider();
        writeCompanies();
        writeMerchants();
        writeProfiles();
        writeOperators();
        writeMembers();
        writeSales();
        writeRequests();
        writeEmptyProvider();
        db_.exec("COMMIT");
    }

private:
    // The first digit is drawn from 1 to 9, so no number starts with zero. usedDigits_ keeps CPFs,
    // CNPJs and operator cards from repeating one another.
    QString uniqueDigits(int count)
    {
        for (;;) {
            QString digits;
            for (int i = 0; i < count; ++i)
                digits.append(QChar(u'0' + int(rng_.range(i == 0 ? 1 : 0, 9))));
            if (!usedDigits_.contains(digits)) {
                usedDigits_.insert(digits);
                return digits;
            }
        }
    }
    QString newCpf()
    {
        const QString base = uniqueDigits(9);
        return base + br::cpfCheckDigits(base);
    }
    QString newCnpj()
    {
        // Eight random digits plus "0001" make the twelve-digit base, and br adds the check
        // digits.
        const QString base = uniqueDigits(8) + u"0001"_s;
        return base + br::cnpjCheckDigits(base);
    }
    // A first name and two or three different surnames.
    QString personName(const QStringList& firstNames)
    {
        QStringList parts{rng_.pick(firstNames)};
        const int surnames = rng_.percent(50) ? 3 : 2;
        // Repeats until the first name has 2 or 3 surnames after it. A surname drawn twice is
        // skipped but still uses up a draw.
        while (parts.size() <= surnames) {
            const QString surname = rng_.pick(surnames_);
            if (!parts.contains(surname))
                parts << surname;
        }
        return parts.join(u' ');
    }
    QString personName() { return personName(rng_.percent(50) ? femaleNames_ : maleNames_); }
    QString phone(bool mobile)
    {
        // Mobile numbers get a five-digit prefix and landlines a four-digit one.
        const qint64 prefix = mobile ? rng_.range(98000, 99999) : rng_.range(3200, 3999);
        const qint64 suffix = rng_.range(0, 9999);
        return u"(41) "_s + QString::number(prefix) + u'-' + br::zeros(suffix, 4);
    }
    QString cep()
    {
        const qint64 region = rng_.range(80000, 87999);
        const qint64 suffix = rng_.range(0, 999);
        return br::zeros(region, 5) + u'-' + br::zeros(suffix, 3);
    }
    QDate randomDay(const QDate& first, const QDate& last)
    {
        // Both ends are included: range(0, daysTo) can return the whole span, which yields last
        // itself.
        return first.addDays(rng_.range(0, first.daysTo(last)));
    }
    QString newCreditCard()
    {
        // The counter makes each card number unique without checking for repeats, and the last
        // digit is the Luhn check digit of the base.
        const QString base = u"6059"_s + QLatin1StringView(sample::kProvider) + br::zeros(++cardCounter_, 8);
        return base + br::luhnDigit(base);
    }

    // Arguments of a call are evaluated in no fixed order, so every random
    // draw is taken into a local first: the same seed must give the same rows
    // whatever the compiler.
    void writeEntity(const QString& code, const QString& kind, const QString& company,
                     const QString& tradeName, const QString& city, const QString& branch)
    {
        SqlStatement statement =
            db_.prepare("INSERT INTO pessoa_juridica VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        // The mailbox comes from the trade name: folded, blanks removed, lower case, cut to 20
        // characters.
        const QString mailbox = br::fold(tradeName).remove(u' ').toLower().left(20);
        const QString cnpj = newCnpj();
        const QString stateRegistration = br::zeros(rng_.range(1000000, 99999999), 10);
        const QString street = rng_.pick(words::streets());
        const QString number = QString::number(rng_.range(10, 3999));
        const QString complement =
            rng_.percent(30) ? u"SALA "_s + QString::number(rng_.range(1, 30)) : QString();
        const QString district = rng_.pick(words::districts());
        const QString zip = cep();
        const QString telephone = phone(false);
        const QString since = iso(randomDay(QDate(2010, 1, 1), QDate(2024, 12, 31)));
        insert(statement, code, kind, company, tradeName, cnpj, stateRegistration, street, number, complement,
               district, city, u"PR"_s, zip, telephone, u"contato@"_s + mailbox + u".com.br"_s, branch,
               since);
    }

    void writeMeta()
    {
        SqlStatement statement = db_.prepare("INSERT INTO meta VALUES (?,?)");
        // Records the seed, scale and reference moment, so the database tells how it was made.
        insert(statement, u"semente"_s, QString::number(seed_));
        insert(statement, u"escala"_s, QString::number(scale_));
        insert(statement, u"referencia"_s, iso(sample::referenceMoment()));
    }

    void writeProvider()
    {
        // Kind "P" marks the provider's entity, "C" a client company and "V" a merchant.
        writeEntity(QLatin1StringView(sample::kProviderEntity), u"P"_s,
                    u"ASSOCIAÇÃO DOS SERVIDORES PÚBLICOS DO PARANÁ"_s, u"ASSERP CARTÃO"_s, u"CURITIBA"_s,
                    u"ADMINISTRAÇÃO DE CARTÕES"_s);
        SqlStatement statement = db_.prepare("INSERT INTO prestadora VALUES (?,?)");
        insert(statement, QString::fromLatin1(sample::kProvider),
               QString::fromLatin1(sample::kProviderEntity));
    }

    void writeCompanies()
    {
        // Grows with the square root of the scale: scale 1 gives 4 companies and scale 9 gives 12.
        const int count = std::max(4, int(4 * std::sqrt(double(scale_))));
        const QStringList kinds = words::companyKinds(), cities = words::cities();
        SqlStatement link = db_.prepare("INSERT INTO empresa_cliente VALUES (?,?)");
        for (int i = 0; i < count; ++i) {
            const QString code = br::zeros(10 + i, 5);
            // The city moves on only after every company kind has been used once with the current
            // city, so names do not repeat until both lists wrap.
            const QString city = cities.at((i / kinds.size()) % cities.size());
            const QString name = kinds.at(i % kinds.size()) + u' ' + city;
            writeEntity(code, u"C"_s, name, name, city, u"ADMINISTRAÇÃO PÚBLICA"_s);
            insert(link, QString::fromLatin1(sample::kProvider), code);
            companies_.append(code);
            companyCities_.append(city);
        }
    }

    void writeMerchants()
    {
        // There are always at least as many merchants as companies, so the agreement with company
        // i % size gives every company at least one merchant.
        const int count = std::max(12, int(12 * std::sqrt(double(scale_))));
        const QStringList kinds = words::merchantKinds();
        SqlStatement agreement = db_.prepare("INSERT INTO convenio VALUES (?,?,?,?,?,?,?)");
        for (int i = 0; i < count; ++i) {
            const QString code = br::zeros(100 + i, 5);
            const QString kind = kinds.at(i % kinds.size());
            const QString trade = kind + u' ' + surnames_.at((i * 7 + i / kinds.size()) % surnames_.size());
            const QString company = trade + (rng_.percent(50) ? u" COMÉRCIO LTDA"_s : u" LTDA - ME"_s);
            const QString city = rng_.pick(words::cities().mid(0, 6));
            writeEntity(code, u"V"_s, company, trade, city, kind);
            for (int c = 0; c < companies_.size(); ++c) {
                // Every merchant has its agreement with company i % size. Each other company gets
                // one with a 70 % chance.
                if (c != i % companies_.size() && !rng_.percent(70))
                    continue;
                // Steps of 10, from 150 to 500.
                const qint64 fee = rng_.range(15, 50) * 10;
                const QString since = iso(randomDay(QDate(2018, 1, 1), QDate(2025, 12, 31)));
                const qint64 payday = rng_.range(5, 20);
                const qint64 maxInstalments = rng_.range(3, 10);
                insert(agreement, QString::fromLatin1(sample::kProvider), companies_.at(c), code, fee, since,
                       payday, maxInstalments);
                companyMerchants_[c].append(code);
            }
        }
    }

    void writeProfiles()
    {
        SqlStatement profile = db_.prepare("INSERT INTO perfil VALUES (?,?)");
        SqlStatement item = db_.prepare("INSERT INTO permissao VALUES (?,?,?)");
        const QList<std::pair<QString, QStringList>> profiles = {
            {u"ADMINISTRADOR"_s, sample::allMenuItems()},
            {u"CONSULTA"_s,
             {u"Relatrios1"_s, u"SimplesComferncia1"_s, u"SolicitaesporMsAno1"_s, u"Listas1"_s,
              u"Associados2"_s, u"Sair1"_s}},
            {u"RH EMPRESA"_s,
             {u"Relatrios1"_s, u"SimplesComferncia1"_s, u"ExtratodeComprasdoAssociadoporAssociado1"_s,
              u"SintticodeComprasdaAssociaoporAssociado1"_s, u"Listas1"_s, u"Associados2"_s, u"Utilitrios1"_s,
              u"ArquivodeExportaoparaFolhadePagamento1"_s, u"Sair1"_s}},
        };
        // Profile codes are 1, 2 and 3 in list order. The items of each profile are numbered again
        // from 1.
        for (int p = 0; p < profiles.size(); ++p) {
            insert(profile, p + 1, profiles.at(p).first);
            profileCodes_.insert(profiles.at(p).first, p + 1);
            const QStringList& items = profiles.at(p).second;
            for (int i = 0; i < items.size(); ++i)
                insert(item, p + 1, i + 1, items.at(i));
        }
    }

    void writeOperator(SqlStatement& statement, const QString& digits, const QString& company,
                       const QString& password, const QString& profile, bool active, const QString& person,
                       const QString& sector)
    {
        // Adding the demo cards' digits keeps later random card numbers and CPFs from repeating
        // them.
        usedDigits_.insert(digits);
        // Only an inactive card gets a blocked date, drawn between July and November 2026.
        const std::optional<QString> blocked =
            active ? std::nullopt
                   : std::optional<QString>(iso(randomDay(QDate(2026, 7, 1), QDate(2026, 11, 30))));
        const QString cpf = newCpf();
        insert(statement, digits, QString::fromLatin1(sample::kProvider), company, md5Text(password),
               profileCodes_.value(profile), active ? 1 : 0, blocked, person, cpf, sector);
    }

    void writeOperators()
    {
        SqlStatement statement = db_.prepare("INSERT INTO cartao_operacao VALUES (?,?,?,?,?,?,?,?,?,?)");
        const QString provider = QString::fromLatin1(sample::kProviderEntity);
        const QList<DemoOperator> demos = demoOperators();
        const QStringList people = {u"MARIA APARECIDA DOS SANTOS"_s, u"JOÃO CARLOS PEREIRA"_s,
                                    u"LUCIANA GONÇALVES RIBEIRO"_s, u"ANTÔNIO MARCOS FALCÃO"_s};
        for (int i = 0; i < demos.size(); ++i) {
            const DemoOperator& d = demos.at(i);
            // The RH EMPRESA demo card belongs to the first client company and becomes one of its
            // company cards. The other active demo cards belong to the provider and join the staff
            // cards.
            const bool companyCard = d.profile == u"RH EMPRESA"_s;
            const QString digits = br::digitsOnly(d.card);
            writeOperator(statement, digits, companyCard ? companies_.first() : provider, d.password,
                          d.profile, d.active, people.at(i),
                          companyCard ? u"RECURSOS HUMANOS"_s : u"CENTRAL DE ATENDIMENTO"_s);
            if (d.active && !companyCard)
                staffCards_.append(digits);
            if (companyCard)
                companyCards_[0].append(digits);
        }
        // 2 + scale / 10 CONSULTA cards for the provider, so scale 25 gives 4. The first is
        // written inactive unless it is the only one.
        const int staff = 2 + scale_ / 10;
        for (int i = 0; i < staff; ++i) {
            const QString digits = uniqueDigits(12);
            const bool active = i > 0 || staff == 1;
            writeOperator(statement, digits, provider, u"000000"_s, u"CONSULTA"_s, active, personName(),
                          u"CENTRAL DE ATENDIMENTO"_s);
            if (active)
                staffCards_.append(digits);
        }
        for (int c = 0; c < companies_.size(); ++c) {
            // The first company has one RH card, since the demo RH card is already its own; the
            // others get two. The first card is always active and the second only half the time.
            const int count = c == 0 ? 1 : 2;
            for (int i = 0; i < count; ++i) {
                const QString digits = uniqueDigits(12);
                const bool active = i == 0 || rng_.percent(50);
                writeOperator(statement, digits, companies_.at(c), u"000000"_s, u"RH EMPRESA"_s, active,
                              personName(), u"RECURSOS HUMANOS"_s);
                if (active)
                    companyCards_[c].append(digits);
            }
        }
    }

    // A second provider that has not started: its own entity and one
    // operator, no client company, member, card or sale. Every report it
    // asks for is empty. Written last, so the first provider's data is the
    // same with or without it.
    void writeEmptyProvider()
    {
        const QString entity = QString::fromLatin1(sample::kEmptyProviderEntity);
        const QString provider = QString::fromLatin1(sample::kEmptyProvider);
        writeEntity(entity, u"P"_s, u"COOPERATIVA DE CRÉDITO DOS SERVIDORES DE PONTA GROSSA"_s,
                    u"COOPERSERV"_s, u"PONTA GROSSA"_s, u"ADMINISTRAÇÃO DE CARTÕES"_s);
        SqlStatement link = db_.prepare("INSERT INTO prestadora VALUES (?,?)");
        insert(link, provider, entity);
        const DemoOperator& d = sample::emptyProviderOperator();
        SqlStatement card = db_.prepare("INSERT INTO cartao_operacao VALUES (?,?,?,?,?,?,?,?,?,?)");
        const QString cpf = newCpf();
        insert(card, br::digitsOnly(d.card), provider, entity, md5Text(d.password),
               profileCodes_.value(d.profile), 1, std::optional<QString>(), u"ELISA MARTINS DO VALLE"_s, cpf,
               u"CENTRAL DE ATENDIMENTO"_s);
    }

    void writeMembers()
    {
        SqlStatement statement = db_.prepare(
            "INSERT INTO associado VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        SqlStatement cardStatement = db_.prepare("INSERT INTO cartao_credito VALUES (?,?,?,?,?,?)");
        const QString provider = QString::fromLatin1(sample::kProvider);
        const QDate lastDay = sample::referenceMoment().date();
        // 200 members per unit of scale.
        const int count = 200 * scale_;
        for (int i = 0; i < count; ++i) {
            Member m;
            m.sequencial = i + 1;
            m.company = int(rng_.range(0, companies_.size() - 1));
            m.name = personName();
            m.cpf = newCpf();
            m.inscricao = br::zeros(100000 + m.sequencial * 3, 6);
            m.parcelamento = rng_.percent(80);
            m.monthlyLimit = rng_.range(6, 40) * 5000;
            const QDate adesao = randomDay(QDate(2012, 1, 1), QDate(2026, 6, 30));
            std::optional<QDate> leftOn;
            m.lastPurchaseDay = lastDay;
            // About 4 % leave before the sample months. Their invalid lastPurchaseDay keeps
            // generateMemberSales from giving them any sale.
            if (rng_.percent(4)) {
                leftOn = randomDay(adesao.addDays(30), QDate(2026, 6, 30));
                m.lastPurchaseDay = QDate(); // left before the months of the sample
            }
            QStringList v; // the member's columns after the CPF, drawn in this order
            v << m.inscricao;
            v << QString::number(rng_.range(10000, 9999999));
            v << QString::number(rng_.range(1000000, 99999999));
            v << u"SSP/PR"_s;
            v << iso(randomDay(QDate(1955, 1, 1), QDate(2003, 12, 31)));
            v << rng_.pick(words::cities()) + u"/PR"_s;
            v << u"BRASILEIRA"_s;
            // The father's name is a male first name and the member's own last surname.
            v << rng_.pick(maleNames_) + u' ' + m.name.section(u' ', -1);
            QString mother = rng_.pick(femaleNames_);
            mother += u' ' + rng_.pick(surnames_);
            v << mother;
            v << rng_.pick(words::streets());
            v << QString::number(rng_.range(1, 4999));
            v << (rng_.percent(30) ? u"APTO "_s + QString::number(rng_.range(11, 1204)) : QString());
            v << rng_.pick(words::districts());
            v << companyCities_.at(m.company) << u"PR"_s;
            v << cep();
            QString phones = phone(false);
            phones += u" / "_s + phone(true);
            v << phones;
            const QString first = br::fold(m.name.section(u' ', 0, 0)).toLower();
            const QString last = br::fold(m.name.section(u' ', -1)).toLower();
            v << first + u'.' + last + QString::number(m.sequencial) + u"@email.com.br"_s;
            v << rng_.pick(words::departments());
            v << rng_.pick(words::jobs());
            v << rng_.pick(words::roles());
            // The last two values are the monthly limit and three times it.
            insert(statement, provider, m.sequencial, companies_.at(m.company), m.name, br::fold(m.name),
                   m.cpf, v.at(0), v.at(1), v.at(2), v.at(3), v.at(4), v.at(5), v.at(6), v.at(7), v.at(8),
                   v.at(9), v.at(10), v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(17),
                   v.at(18), v.at(19), v.at(20), iso(adesao),
                   leftOn ? std::optional<QString>(iso(*leftOn)) : std::nullopt, m.parcelamento ? 1 : 0,
                   m.monthlyLimit, m.monthlyLimit * 3);
            writeCards(cardStatement, m, adesao, leftOn);
            members_.append(m);
        }
    }

    // Every member has a card; some have an older blocked one, a few have
    // only a blocked card (and buy nothing from the day it was blocked).
    void writeCards(SqlStatement& statement, Member& m, const QDate& adesao,
                    const std::optional<QDate>& leftOn)
    {
        const QString provider = QString::fromLatin1(sample::kProvider);
        // A member who left has only the blocked card, and activeCard stays empty.
        if (leftOn) { // the card was blocked when the member left
            insert(statement, newCreditCard(), provider, m.sequencial, 0, iso(adesao), iso(*leftOn));
            return;
        }
        // About 12 % replace a blocked card. The new active card starts on the day the old one was
        // blocked.
        if (rng_.percent(12)) {
            const QDate blocked = randomDay(adesao, QDate(2026, 6, 30));
            insert(statement, newCreditCard(), provider, m.sequencial, 0, iso(adesao), iso(blocked));
            m.activeCard = newCreditCard();
            insert(statement, m.activeCard, provider, m.sequencial, 1, iso(blocked), Null{});
            return;
        }
        m.activeCard = newCreditCard();
        // About 3 % keep a single card that is blocked late in 2026. Purchases end the day before
        // the block.
        if (rng_.percent(3)) {
            const QDate blocked = randomDay(QDate(2026, 8, 1), QDate(2026, 12, 10));
            insert(statement, m.activeCard, provider, m.sequencial, 0, iso(adesao), iso(blocked));
            m.lastPurchaseDay = blocked.addDays(-1);
            return;
        }
        insert(statement, m.activeCard, provider, m.sequencial, 1, iso(adesao), Null{});
    }

    void generateMemberSales(const Member& m, QList<Sale>& sales)
    {
        // No card or no last purchase day means no sales; returning before any draw also leaves
        // the random sequence untouched.
        if (m.activeCard.isEmpty() || !m.lastPurchaseDay.isValid())
            return;
        QHash<int, qint64> used; // month index from the first month -> instalments due
        const QStringList merchants = companyMerchants_.value(m.company);
        if (merchants.isEmpty())
            return;
        for (int month = 0; month < sample::kMonths; ++month) {
            const QDate first(sample::kFirstYear, sample::kFirstMonth + month, 1);
            // The month's range ends at lastPurchaseDay. When that day falls before the month
            // starts, first > last and the loop makes no sale.
            const QDate last = std::min(first.addMonths(1).addDays(-1), m.lastPurchaseDay);
            const int count = int(rng_.range(0, 5));
            for (int n = 0; n < count && first <= last; ++n) {
                Sale sale;
                const QDate day = randomDay(first, last);
                const int hour = int(rng_.range(8, 21));
                const int minute = int(rng_.range(0, 59));
                const int second = int(rng_.range(0, 59));
                sale.moment = QDateTime(day, QTime(hour, minute, second), Qt::UTC);
                // A sale later than the reference moment is dropped, but its draws are already
                // used, so later draws stay where they would be.
                if (sale.moment > sample::referenceMoment())
                    continue;
                sale.member = m.sequencial;
                sale.card = m.activeCard;
                sale.merchant = rng_.pick(merchants);
                // 40 % of sales go to the first staff card, the first active demo card. The rest
                // pick any staff card, the first included.
                sale.operatorCard = rng_.percent(40) ? staffCards_.first() : rng_.pick(staffCards_);
                const bool split = m.parcelamento && rng_.percent(35);
                sale.kind = split ? 2 : 1;
                sale.instalments = split ? int(rng_.range(2, 6)) : 1;
                sale.value = split ? rng_.range(10000, 150000) : rng_.range(500, 30000);
                bool fits = true;
                // A sale is kept only if every month it reaches stays within the limit, counting
                // what earlier sales already put there. used is keyed by month offset, so a sale
                // in month 2 with 3 instalments adds to months 2, 3 and 4.
                for (int k = 0; k < sale.instalments; ++k)
                    fits = fits && used.value(month + k) + instalment(sale, k) <= m.monthlyLimit;
                if (!fits)
                    continue;
                for (int k = 0; k < sale.instalments; ++k)
                    used[month + k] += instalment(sale, k);
                // About 3 % are reversed 5 minutes to 2 days later. A reversal after the reference
                // moment is dropped and the sale stays whole.
                if (rng_.percent(3)) {
                    const QDateTime reversal = sale.moment.addSecs(rng_.range(300, 2 * 86400));
                    if (reversal <= sample::referenceMoment())
                        sale.reversal = reversal;
                }
                sales.append(sale);
            }
        }
    }

    // The first instalment takes the cents that do not divide evenly.
    static qint64 instalment(const Sale& sale, int k)
    {
        // Example: 10001 in 3 instalments gives a share of 3333, so instalment 0 is 10001 − 6666 =
        // 3335 and the others 3333.
        const qint64 share = sale.value / sale.instalments;
        return k == 0 ? sale.value - share * (sale.instalments - 1) : share;
    }

    void writeSales()
    {
        SqlStatement kind = db_.prepare("INSERT INTO tipo_transacao VALUES (?,?)");
        insert(kind, 1, u"VENDA À VISTA"_s);
        insert(kind, 2, u"VENDA PARCELADA"_s);
        QList<Sale> sales;
        for (const Member& m : std::as_const(members_))
            generateMemberSales(m, sales);
        // Sorting all members' sales by time makes the codes rise with time. The sort is stable,
        // so sales at the same second keep member order.
        std::stable_sort(sales.begin(), sales.end(),
                         [](const Sale& a, const Sale& b) { return a.moment < b.moment; });
        SqlStatement statement = db_.prepare("INSERT INTO transacao VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
        SqlStatement movement = db_.prepare("INSERT INTO movimento VALUES (?,?,?,?)");
        const QString provider = QString::fromLatin1(sample::kProvider);
        // Codes start at 100001, the same base Packets uses with MAX(tran_codigo) + 1.
        qint64 code = 100000;
        for (const Sale& sale : std::as_const(sales)) {
            ++code;
            // The low 40 bits give ten uppercase hexadecimal digits, padded with zeros.
            const QString authentication =
                QString::number(rng_.next() & 0xFFFFFFFFFFULL, 16).toUpper().rightJustified(10, u'0');
            insert(statement, code, provider, sale.member, sale.card, sale.merchant, sale.operatorCard,
                   iso(sale.moment), sale.kind, sale.value, sale.instalments, authentication,
                   sale.reversal ? std::optional<QString>(iso(*sale.reversal)) : std::nullopt);
            for (int k = 0; k < sale.instalments; ++k) {
                // Instalment k belongs to the month k months after the sale, written as yyyy-MM.
                const QDate month = sale.moment.date().addMonths(k);
                insert(movement, code, k + 1, month.toString(u"yyyy-MM"_s), instalment(sale, k));
            }
        }
    }

    void writeRequests()
    {
        SqlStatement kind = db_.prepare("INSERT INTO tipo_servico VALUES (?,?)");
        const QStringList kinds = {u"Emissão de 2ª via de cartão de crédito"_s,
                                   u"Bloqueio de cartão de crédito"_s,
                                   u"Alteração de limite de crédito"_s,
                                   u"Inclusão de associado"_s,
                                   u"Exclusão de associado"_s,
                                   u"Alteração cadastral"_s};
        for (int i = 0; i < kinds.size(); ++i)
            insert(kind, i + 1, kinds.at(i));
        SqlStatement statement = db_.prepare("INSERT INTO solicitacao VALUES (?,?,?,?,?,?,?,?,?)");
        const QDate lastDay = sample::referenceMoment().date();
        qint64 number = 0;
        struct Request {
            QDate day;
            int company;
            QString card;
            int kind;
            QString description, answer;
            std::optional<QDate> attended;
        };
        QList<Request> requests;
        for (int month = 0; month < sample::kMonths; ++month) {
            const QDate first(sample::kFirstYear, sample::kFirstMonth + month, 1);
            const QDate last = std::min(first.addMonths(1).addDays(-1), lastDay);
            for (int c = 0; c < companies_.size(); ++c) {
                // Each company gets 2 to 5 requests in each sample month, on days no later than
                // the reference date.
                const int count = int(rng_.range(2, 5));
                for (int n = 0; n < count; ++n) {
                    Request r;
                    r.day = randomDay(first, last);
                    r.company = c;
                    const QStringList& cards = companyCards_.value(c);
                    // The 50 % draw happens only when the company has cards, since && stops before
                    // it otherwise; a company without cards always uses a staff card.
                    r.card = !cards.isEmpty() && rng_.percent(50) ? rng_.pick(cards) : rng_.pick(staffCards_);
                    r.kind = int(rng_.range(1, kinds.size()));
                    describe(r.kind, r.description, r.answer);
                    const QDate attended = r.day.addDays(rng_.range(0, 7));
                    // A request is attended 0 to 7 days later, unless that day falls after the
                    // reference date or a 10 % draw leaves it open. An open request has no answer
                    // and a NULL attended date.
                    if (attended <= lastDay && !rng_.percent(10))
                        r.attended = attended;
                    else
                        r.answer.clear();
                    requests.append(r);
                }
            }
        }
        // Requests are sorted by day and then numbered from 1, so numbers follow dates across
        // companies.
        std::stable_sort(requests.begin(), requests.end(),
                         [](const Request& a, const Request& b) { return a.day < b.day; });
        for (const Request& r : std::as_const(requests)) {
            insert(statement, ++number, QString::fromLatin1(sample::kProvider), companies_.at(r.company),
                   r.card, r.kind, iso(r.day),
                   r.attended ? std::optional<QString>(iso(*r.attended)) : std::nullopt, r.description,
                   r.answer);
        }
    }

    void describe(int kind, QString& description, QString& answer)
    {
        // A member is drawn for every kind, even those whose text does not use one.
        const Member& m = rng_.pick(members_);
        switch (kind) {
        case 1:
            description = u"Emitir 2ª via do cartão do associado "_s + m.name + u" (inscrição "_s +
                          m.inscricao + u") por perda."_s;
            answer = u"2ª via emitida e enviada ao RH da empresa."_s;
            break;
        case 2:
            description = u"Bloquear o cartão do associado "_s + m.name + u": extravio comunicado."_s;
            answer = u"Cartão bloqueado."_s;
            break;
        case 3:
            description = u"Alterar o limite mensal do associado "_s + m.name + u" para R$ "_s +
                          br::money(rng_.range(6, 40) * 5000) + u'.';
            answer = rng_.percent(70) ? u"Limite alterado conforme solicitado."_s
                                      : u"Solicitação negada: margem consignável insuficiente."_s;
            break;
        case 4:
            // Kind 4 describes a new person. Drawing that person's CPF also adds its digits to
            // usedDigits_.
            description = u"Incluir "_s + personName();
            description += u", CPF "_s + br::cpf(newCpf()) + u'.';
            answer = u"Associado incluído; cartão em produção."_s;
            break;
        case 5:
            description = u"Excluir o associado "_s + m.name + u" por desligamento da empresa."_s;
            answer = u"Exclusão efetuada."_s;
            break;
        // Reached by kind 6, the last service kind.
        default:
            description = u"Atualizar o endereço e os telefones do associado "_s + m.name + u'.';
            answer = u"Cadastro atualizado."_s;
            break;
        }
    }

    SqlDb& db_;
    // One sequence shared by every step, so each draw depends on all the draws before it.
    Rng rng_;
    quint64 seed_;
    int scale_;
    const QStringList femaleNames_ = words::femaleNames();
    const QStringList maleNames_ = words::maleNames();
    const QStringList surnames_ = words::surnames();
    QSet<QString> usedDigits_;
    qint64 cardCounter_ = 0;
    QStringList companies_, companyCities_, staffCards_;
    // Keyed by company index, the same index Member::company holds.
    QHash<int, QStringList> companyMerchants_, companyCards_;
    QHash<QString, int> profileCodes_;
    QList<Member> members_;
};

} // namespace

void generateSampleData(SqlDb& db, quint64 seed, int scale)
{
    // All tables are written by one Generator in a single transaction.
    Generator(db, seed, scale).run();
}

} // namespace demo
