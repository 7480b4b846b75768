#pragma once
// The court's procurement modality (`MODALI`) of a tender whose modality the suite keeps as free
// text: the first pattern that matches decides, "CONVITE" 1 ... "INEXIGIB" 8, none empty. Every
// family that identifies a tender (tenders, commitments, contracts, the daily files) writes it
// from this one expression.

#include <string>
#include <string_view>
#include <utility>

namespace kavro::engine {

// The SQL CASE of the modality over the text expression 'licit' ("A.LICIT", "UPPER(L.LICIT)");
// NULL when no pattern matches.
inline std::string sqlModalidade(std::string_view licit) {
    static constexpr std::pair<const char*, const char*> kPadroes[] = {
        {"%CONVITE%", "1"}, {"%TOMADA%", "2"}, {"%CONCORR%", "3"}, {"%CONCURSO%", "4"},
        {"%LEILÃO%", "5"},  {"%PREGÃO%", "6"}, {"%DISPEN%", "7"},  {"%INEXIGIB%", "8"},
    };
    std::string sql = "CASE";
    for (const auto& [padrao, codigo] : kPadroes)
        sql += std::string(" WHEN ") + std::string(licit) + " LIKE '" + padrao + "' THEN '" +
               codigo + "'";
    return sql + " END";
}

} // namespace kavro::engine
