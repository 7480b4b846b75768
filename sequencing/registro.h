#pragma once
// The sequence register PR_SEQGERENCIA: per entity, exercise, month and numbered family,
// the last number given. The chronological updater reads and writes it here.

#include "shell/db/connection.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavro::seq {

struct LinhaSeq {
    std::string idpessoa; // entity court code
    std::string ano;      // four digits
    std::string mes;      // "00" to "13"
    std::string tabela;   // sequence tag
    std::int64_t ultseq = 0;
    friend bool operator==(const LinhaSeq&, const LinhaSeq&) = default;
};

// The 26 tags the manager lists, in its order.
const std::vector<std::string_view>& tabelasSequencia();

// The month's start: the largest number registered for earlier months of the year plus 1;
// 0 when nothing (or only zeros) is registered.
std::int64_t BUSCA_ULTSEQ(db::Transaction& tx, std::string_view idpessoa, std::string_view ano,
                          std::string_view mes, std::string_view tabela);
// Records a month's last number, updating the row or inserting it.
void GRAVA_ULTSEQ(db::Transaction& tx, std::string_view idpessoa, std::string_view ano,
                  std::int64_t ultimo, std::string_view mes, std::string_view tabela);

// The same, each in its own transaction.
std::int64_t BUSCA_ULTSEQ(db::Connection& c, std::string_view idpessoa, std::string_view ano,
                          std::string_view mes, std::string_view tabela);
void GRAVA_ULTSEQ(db::Connection& c, std::string_view idpessoa, std::string_view ano,
                  std::int64_t ultimo, std::string_view mes, std::string_view tabela);

// Register rows; an empty filter takes every value. Sorted by entity, year, tag (in the
// manager's order) and month.
std::vector<LinhaSeq> lerRegistro(db::Connection& c, std::string_view idpessoa = {},
                                  std::string_view tabela = {}, std::string_view ano = {});

} // namespace kavro::seq
