/*
 * Returns fixed, upper-case Portuguese word lists (names, surnames, cities, organisation prefixes,
 * shop kinds, streets, districts, departments, jobs and roles) for building sample records. Each
 * function builds and returns a new QStringList on every call, and nothing is cached or shared
 * between calls. The entries keep their accented letters, so any code that compares, folds or
 * re-encodes them must handle non-ASCII text. The lists do not depend on one another, so they can
 * be called in any order.
 */
#include "server/SampleWords.h"

using namespace Qt::Literals::StringLiterals;

namespace demo::words {

// Twenty given names. "CONCEIÇÃO" also appears in surnames(), so a name built from both lists can
// repeat that word.
QStringList femaleNames()
{
    return {u"MARIA"_s,   u"ANA"_s,       u"FRANCISCA"_s, u"JÚLIA"_s,    u"BEATRIZ"_s,
            u"MÁRCIA"_s,  u"CONCEIÇÃO"_s, u"PATRÍCIA"_s,  u"LÚCIA"_s,    u"MÔNICA"_s,
            u"LETÍCIA"_s, u"INÊS"_s,      u"RENATA"_s,    u"TERESA"_s,   u"SIMONE"_s,
            u"HELENA"_s,  u"ALINE"_s,     u"CAMILA"_s,    u"FERNANDA"_s, u"ANTÔNIA"_s};
}

// Twenty given names, several of them with accented vowels or a tilde (JOÃO, SEBASTIÃO).
QStringList maleNames()
{
    return {u"JOSÉ"_s,     u"JOÃO"_s,    u"ANTÔNIO"_s,   u"CARLOS"_s,  u"PAULO"_s,   u"LUCAS"_s,  u"LUÍS"_s,
            u"GABRIEL"_s,  u"RAFAEL"_s,  u"SEBASTIÃO"_s, u"FÁBIO"_s,   u"ANDRÉ"_s,   u"SÉRGIO"_s, u"CÉSAR"_s,
            u"VINÍCIUS"_s, u"CLÁUDIO"_s, u"ROGÉRIO"_s,   u"EDUARDO"_s, u"JOAQUIM"_s, u"BRUNO"_s};
}

// Forty surnames. Appending to or reordering this list changes which entry sits at a given index.
QStringList surnames()
{
    return {u"SILVA"_s,     u"SANTOS"_s,     u"OLIVEIRA"_s,  u"SOUZA"_s,   u"RODRIGUES"_s, u"FERREIRA"_s,
            u"ALVES"_s,     u"PEREIRA"_s,    u"LIMA"_s,      u"GOMES"_s,   u"COSTA"_s,     u"RIBEIRO"_s,
            u"MARTINS"_s,   u"CARVALHO"_s,   u"ARAÚJO"_s,    u"MELO"_s,    u"BARBOSA"_s,   u"ROCHA"_s,
            u"DIAS"_s,      u"NASCIMENTO"_s, u"ANDRADE"_s,   u"MOREIRA"_s, u"NUNES"_s,     u"MARQUES"_s,
            u"MACHADO"_s,   u"MENDES"_s,     u"FREITAS"_s,   u"CARDOSO"_s, u"RAMOS"_s,     u"GONÇALVES"_s,
            u"SANTANA"_s,   u"TEIXEIRA"_s,   u"CONCEIÇÃO"_s, u"FALCÃO"_s,  u"BRANDÃO"_s,   u"GUIMARÃES"_s,
            u"MAGALHÃES"_s, u"ASSUNÇÃO"_s,   u"DAMIÃO"_s,    u"PAIXÃO"_s};
}

// Thirty city names, some of them several words long ("SÃO JOSÉ DOS PINHAIS"). Any fixed-width
// field that holds a city must allow for the longest entry.
QStringList cities()
{
    return {u"CURITIBA"_s,
            u"SÃO JOSÉ DOS PINHAIS"_s,
            u"ARAUCÁRIA"_s,
            u"COLOMBO"_s,
            u"PINHAIS"_s,
            u"CAMPO LARGO"_s,
            u"PONTA GROSSA"_s,
            u"LONDRINA"_s,
            u"MARINGÁ"_s,
            u"CASCAVEL"_s,
            u"FOZ DO IGUAÇU"_s,
            u"GUARAPUAVA"_s,
            u"PARANAGUÁ"_s,
            u"APUCARANA"_s,
            u"TOLEDO"_s,
            u"UMUARAMA"_s,
            u"CAMBÉ"_s,
            u"ARAPONGAS"_s,
            u"SARANDI"_s,
            u"PIRAQUARA"_s,
            u"FAZENDA RIO GRANDE"_s,
            u"ALMIRANTE TAMANDARÉ"_s,
            u"CAMPO MOURÃO"_s,
            u"FRANCISCO BELTRÃO"_s,
            u"PATO BRANCO"_s,
            u"TELÊMACO BORBA"_s,
            u"CASTRO"_s,
            u"ROLÂNDIA"_s,
            u"IRATI"_s,
            u"UNIÃO DA VITÓRIA"_s};
}

// Five organisation prefixes, each ending in "DE", so each entry reads as the start of a name that
// still needs a place after it.
QStringList companyKinds()
{
    return {u"PREFEITURA MUNICIPAL DE"_s, u"CÂMARA MUNICIPAL DE"_s, u"SERVIÇO AUTÔNOMO DE ÁGUA E ESGOTO DE"_s,
            u"HOSPITAL MUNICIPAL DE"_s, u"INSTITUTO DE PREVIDÊNCIA DE"_s};
}

// Twelve kinds of shop, some of them two or three words long.
QStringList merchantKinds()
{
    return {u"FARMÁCIA"_s,    u"SUPERMERCADO"_s,         u"ÓTICA"_s,    u"LIVRARIA"_s,
            u"AUTO POSTO"_s,  u"PANIFICADORA"_s,         u"CALÇADOS"_s, u"AÇOUGUE"_s,
            u"RESTAURANTE"_s, u"CLÍNICA ODONTOLÓGICA"_s, u"MAGAZINE"_s, u"MATERIAIS DE CONSTRUÇÃO"_s};
}

// Twelve street names, each already starting with its street type (RUA or AVENIDA).
QStringList streets()
{
    return {u"RUA XV DE NOVEMBRO"_s,   u"AVENIDA SETE DE SETEMBRO"_s, u"RUA MARECHAL DEODORO"_s,
            u"RUA DAS FLORES"_s,       u"AVENIDA GETÚLIO VARGAS"_s,   u"RUA JOÃO NEGRÃO"_s,
            u"RUA PADRE ANCHIETA"_s,   u"AVENIDA IGUAÇU"_s,           u"RUA BRIGADEIRO FRANCO"_s,
            u"RUA CÂNDIDO DE ABREU"_s, u"RUA SÃO FRANCISCO"_s,        u"AVENIDA REPÚBLICA ARGENTINA"_s};
}

// Ten district names, the first one being "CENTRO".
QStringList districts()
{
    return {u"CENTRO"_s, u"ÁGUA VERDE"_s,    u"BATEL"_s,           u"PORTÃO"_s,           u"BOQUEIRÃO"_s,
            u"CAJURU"_s, u"SÍTIO CERCADO"_s, u"JARDIM BOTÂNICO"_s, u"SANTA FELICIDADE"_s, u"HAUER"_s};
}

// Ten department names, mixing "SECRETARIA DE ..." forms with single-word units.
QStringList departments()
{
    return {u"SECRETARIA DE SAÚDE"_s, u"SECRETARIA DE EDUCAÇÃO"_s,
            u"ADMINISTRAÇÃO"_s,       u"FINANCEIRO"_s,
            u"RECURSOS HUMANOS"_s,    u"ALMOXARIFADO"_s,
            u"OBRAS E SERVIÇOS"_s,    u"GABINETE"_s,
            u"PROCURADORIA"_s,        u"TRÂNSITO"_s};
}

// Ten job titles.
QStringList jobs()
{
    return {u"AUXILIAR ADMINISTRATIVO"_s,
            u"PROFESSOR"_s,
            u"ENFERMEIRO"_s,
            u"MOTORISTA"_s,
            u"ANALISTA"_s,
            u"TÉCNICO EM ENFERMAGEM"_s,
            u"AGENTE DE SAÚDE"_s,
            u"CONTADOR"_s,
            u"ENGENHEIRO CIVIL"_s,
            u"VIGILANTE"_s};
}

// Five role names, one of them with a cedilla and a tilde (COORDENAÇÃO).
QStringList roles()
{
    return {u"OPERACIONAL"_s, u"CHEFIA"_s, u"ASSESSORIA"_s, u"ATENDIMENTO"_s, u"COORDENAÇÃO"_s};
}

} // namespace demo::words
