#pragma once
// The suite's miscellaneous documents (`CAD_LEISDIVERSAS`): the acts that have no table of
// their own elsewhere (LOA, health plan, financial programming, ...). The registry of acts
// reads them with the tag "CAD_LEISDIVERSAS".

#include "shell/db/connection.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace kavro::cadastros {

struct LeiDiversa {
    int CODLEI = 0; // 0 = a new document, numbered on save
    QString LEI;    // up to 12 characters
    std::optional<db::Date> DTLEI;
    QString ANOLEI;
    std::optional<db::Date> DTPUB;
    QString ANOINI;          // application year
    QString ANOFIM = "0000"; // always "0000"
    std::optional<db::Date> DTENVIO, DTAPROV;
    QString VEICPUB; // publication vehicle
    QString JUSTIFICA;
    QString MODULO; // the scope code, as text
    QString DESCR_ANEXO;
    std::optional<int> TIPO_ANEXO; // document type
    bool operator==(const LeiDiversa&) const = default;
};

// Choices of the window: (caption, stored value).
const std::vector<std::pair<QString, QString>>& escoposLeisDiversas();
const std::vector<std::pair<QString, int>>& tiposDocumentoLeisDiversas();

// Every document, by code.
std::vector<LeiDiversa> carregarLeisDiversas(db::Connection& conexao);

// A required field left empty: its message (title "Campo Vazio") and which field it is.
enum class CampoLeiDiversa { Numero, Data, Justificativa };
struct CampoVazio {
    CampoLeiDiversa campo;
    QString mensagem;
};
std::optional<CampoVazio> campoVazio(const LeiDiversa& lei);

// Saves the document in one transaction and answers its code: a new one takes the greatest
// code plus one (1 for an empty table), read inside the same transaction. `ANOFIM` is always
// written "0000". A document with a required field empty raises std::invalid_argument.
int gravarLeiDiversa(db::Connection& conexao, const LeiDiversa& lei);

// Deletes the document and its text in `DOCUMENTOS_RTF` (type "4", key "9999/99"), in one
// transaction.
void excluirLeiDiversa(db::Connection& conexao, int codlei);

} // namespace kavro::cadastros
