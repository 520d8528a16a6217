/*
 * Builds the sample database's tables and indexes with one SQL script: legal entities and the
 * provider, client companies and merchant agreements, members with their cards, operators with
 * profiles and menu permissions, sales with their monthly instalments, service requests and
 * request packets, plus a key/value meta table. createSchema must run first on an empty database,
 * and generateSampleData then fills these tables, so its inserts have to match the column lists
 * here. No rows are inserted here.
 */
#include "server/SampleSchema.h"

#include "server/SqlDb.h"

namespace demo {

// Creates every table with plain CREATE statements and no IF NOT EXISTS, so it expects a database
// without these tables; on one that already has them, the first CREATE TABLE (meta) meets an
// existing name. Members are keyed per provider by (prse_codigo, asso_sequencial), so the same
// sequential number may repeat across providers, and cards and sales point to a member with that
// same pair.
void createSchema(SqlDb& db)
{
    // Money amounts (valor, limite_mensal, limite_total, taxa_adm) are INTEGER columns, while
    // dates and moments are TEXT, so ordering and range filters on data_hora, data and mes_ref
    // compare strings; the yyyy-mm form of mes_ref sorts by month. The indexes serve lookups by
    // member, by client company, by CPF, by operator card and time, by reference month, and by
    // provider and request date. A REFERENCES clause without a column names the parent table's
    // primary key.
    db.exec(R"sql(
CREATE TABLE meta (chave TEXT PRIMARY KEY, valor TEXT NOT NULL);

-- Legal entities: the provider's own entity (P), client companies (C) and
-- merchants (V).
CREATE TABLE pessoa_juridica (
  peju_codigo TEXT PRIMARY KEY, tipo TEXT NOT NULL, razao_social TEXT NOT NULL,
  nome_fantasia TEXT NOT NULL, cnpj TEXT NOT NULL UNIQUE, inscricao_estadual TEXT NOT NULL,
  logradouro TEXT NOT NULL, numero TEXT NOT NULL, complemento TEXT NOT NULL, bairro TEXT NOT NULL,
  cidade TEXT NOT NULL, uf TEXT NOT NULL, cep TEXT NOT NULL, telefone TEXT NOT NULL,
  email TEXT NOT NULL, ramo TEXT NOT NULL, cadastro TEXT NOT NULL);

CREATE TABLE prestadora (
  prse_codigo TEXT PRIMARY KEY, peju_codigo TEXT NOT NULL REFERENCES pessoa_juridica);

CREATE TABLE empresa_cliente (
  prse_codigo TEXT NOT NULL REFERENCES prestadora, peju_codigo TEXT NOT NULL REFERENCES pessoa_juridica,
  PRIMARY KEY (prse_codigo, peju_codigo));

-- Agreement of a merchant with a client company of a provider.
CREATE TABLE convenio (
  prse_codigo TEXT NOT NULL, peju_codigo_cliente TEXT NOT NULL, peju_codigo_conveniado TEXT NOT NULL,
  taxa_adm INTEGER NOT NULL, inicio TEXT NOT NULL, dia_pagamento INTEGER NOT NULL,
  max_parcelas INTEGER NOT NULL,
  PRIMARY KEY (prse_codigo, peju_codigo_cliente, peju_codigo_conveniado));

CREATE TABLE associado (
  prse_codigo TEXT NOT NULL, asso_sequencial INTEGER NOT NULL, peju_codigo TEXT NOT NULL,
  nome TEXT NOT NULL, nome_busca TEXT NOT NULL, cpf TEXT NOT NULL, inscricao TEXT NOT NULL,
  matricula TEXT NOT NULL, ci_numero TEXT NOT NULL, ci_orgao TEXT NOT NULL, nascimento TEXT NOT NULL,
  naturalidade TEXT NOT NULL, nacionalidade TEXT NOT NULL, pai TEXT NOT NULL, mae TEXT NOT NULL,
  logradouro TEXT NOT NULL, numero TEXT NOT NULL, complemento TEXT NOT NULL, bairro TEXT NOT NULL,
  cidade TEXT NOT NULL, uf TEXT NOT NULL, cep TEXT NOT NULL, fones TEXT NOT NULL, email TEXT NOT NULL,
  lotacao TEXT NOT NULL, cargo TEXT NOT NULL, funcao TEXT NOT NULL, adesao TEXT NOT NULL,
  recisao TEXT, parcelamento INTEGER NOT NULL, limite_mensal INTEGER NOT NULL,
  limite_total INTEGER NOT NULL,
  PRIMARY KEY (prse_codigo, asso_sequencial));
CREATE INDEX associado_empresa ON associado (prse_codigo, peju_codigo);
CREATE INDEX associado_cpf ON associado (cpf);

-- situacao: 1 active, 0 blocked.
CREATE TABLE cartao_credito (
  cacr_numero TEXT PRIMARY KEY, prse_codigo TEXT NOT NULL, asso_sequencial INTEGER NOT NULL,
  situacao INTEGER NOT NULL, emissao TEXT NOT NULL, data_bloqueio TEXT);
CREATE INDEX cartao_associado ON cartao_credito (prse_codigo, asso_sequencial);

CREATE TABLE perfil (perf_codigo INTEGER PRIMARY KEY, nome TEXT NOT NULL);
-- One main-menu item granted to a profile, by the item's name.
CREATE TABLE permissao (
  perf_codigo INTEGER NOT NULL REFERENCES perfil, ordem INTEGER NOT NULL, item TEXT NOT NULL,
  PRIMARY KEY (perf_codigo, ordem));

-- Operator cards; senha_md5 is the digest text of the password.
CREATE TABLE cartao_operacao (
  caop_numero TEXT PRIMARY KEY, prse_codigo TEXT NOT NULL, peju_codigo TEXT NOT NULL,
  senha_md5 TEXT NOT NULL, perf_codigo INTEGER NOT NULL REFERENCES perfil, situacao INTEGER NOT NULL,
  data_bloqueio TEXT, resp_nome TEXT NOT NULL, resp_cpf TEXT NOT NULL, resp_setor TEXT NOT NULL);

CREATE TABLE tipo_transacao (ttran_codigo INTEGER PRIMARY KEY, nome TEXT NOT NULL);

-- A sale on a member's card at a merchant, recorded with an operator card;
-- estorno_data_hora is set when the sale was reversed.
CREATE TABLE transacao (
  tran_codigo INTEGER PRIMARY KEY, prse_codigo TEXT NOT NULL, asso_sequencial INTEGER NOT NULL,
  cacr_numero TEXT NOT NULL, peju_codigo_conveniado TEXT NOT NULL, caop_numero TEXT NOT NULL,
  data_hora TEXT NOT NULL, ttran_codigo INTEGER NOT NULL, valor INTEGER NOT NULL,
  parcelas INTEGER NOT NULL, autenticacao TEXT NOT NULL, estorno_data_hora TEXT);
CREATE INDEX transacao_associado ON transacao (prse_codigo, asso_sequencial);
CREATE INDEX transacao_caixa ON transacao (caop_numero, data_hora);

-- The instalments of a sale, each in its reference month (yyyy-mm).
CREATE TABLE movimento (
  tran_codigo INTEGER NOT NULL REFERENCES transacao, parcela INTEGER NOT NULL,
  mes_ref TEXT NOT NULL, valor INTEGER NOT NULL, PRIMARY KEY (tran_codigo, parcela));
CREATE INDEX movimento_mes ON movimento (mes_ref);

CREATE TABLE tipo_servico (tser_codigo INTEGER PRIMARY KEY, nome TEXT NOT NULL);

CREATE TABLE solicitacao (
  soli_numero INTEGER PRIMARY KEY, prse_codigo TEXT NOT NULL, peju_codigo TEXT NOT NULL,
  caop_numero TEXT NOT NULL, tser_codigo INTEGER NOT NULL, data TEXT NOT NULL,
  data_atendimento TEXT, descricao TEXT NOT NULL, resposta TEXT NOT NULL);
CREATE INDEX solicitacao_data ON solicitacao (prse_codigo, data);

-- Request packets handed out to operators and what their execution gave.
CREATE TABLE pacote (
  nome TEXT PRIMARY KEY, caop_numero TEXT NOT NULL, criado TEXT NOT NULL,
  executado TEXT, resultado TEXT);
)sql");
}

} // namespace demo
