#pragma once
// The court's financial document type of the suite's treasury rows that lack one: bank
// transfers between own accounts, payment-order cheques and revenue collections. Each window
// reads its rows through a declaration (query, key, update table) and writes one type at a
// time, at once, in a transaction of its own.

#include "shell/db/connection.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace kavro::contabil {

// The thirteen types the court's treasury files accept.
const QStringList& codigosTipoDocFinanceiro();
bool tipoDocFinanceiroValido(const QString& codigo);
// A type typed by hand: refused (with the warning's text) when not empty and not one of the
// thirteen.
std::optional<QString> recusaTipoDocFinanceiro(const QString& digitado);
inline const QString kAvisoTipoDocFinanceiro =
    QStringLiteral("O tipo de documento financeiro não existe na tabela de tipos do KOLV");

// The suite's pick list (`TIPO_DOC_FINANCEIRO`), in code order.
struct TipoDocFinanceiro {
    QString codigo, descricao;
};
std::vector<TipoDocFinanceiro> lerTiposDocFinanceiro(db::Connection& conexao);

// The rows one window edits.
struct TabelaTipoDoc {
    QString titulo;       // the window's title
    std::string consulta; // every row; its columns are the grid's, "MES" and the type last
    std::vector<std::string> chave; // integer key columns of the update table, in the query
    std::string tabela;             // the update table
    QStringList titulos;            // grid titles of the query's columns before "MES"
};

// The rows of the four tables: transfers, cheques, collections of discounts and manual ones.
const TabelaTipoDoc& tabelaTransferencias();
const TabelaTipoDoc& tabelaChequesOP();
const TabelaTipoDoc& tabelaReceitasDescontos();
const TabelaTipoDoc& tabelaReceitasManuais();

struct LinhaTipoDoc {
    std::vector<QString> valores; // the grid's columns, as the database renders them
    std::vector<db::Param> chave;
    QString mes;  // "01" to "12", the month of the row's date
    QString tipo; // TIPODOCFINAN
};

std::vector<LinhaTipoDoc> lerLinhasTipoDoc(db::Connection& conexao, const TabelaTipoDoc& tabela);
// Writes the row's type in one transaction; a failure is rolled back and thrown.
void gravarTipoDoc(db::Connection& conexao, const TabelaTipoDoc& tabela, const LinhaTipoDoc& linha,
                   const QString& tipo);

} // namespace kavro::contabil
