#include "modules/tesouraria/contabancariacredor_numeracao.h"

namespace kavro::tesouraria {

long long numerarContasCredor(db::Transaction& tx) {
    // Touching the row with the largest number locks it until the transaction ends; the rows
    // numbered below are locked by their own updates.
    tx.execute("UPDATE DESFOR_BANCO SET SEQ_ORDCRO = SEQ_ORDCRO WHERE SEQ_ORDCRO ="
               " (SELECT MAX(SEQ_ORDCRO) FROM DESFOR_BANCO)");
    long long numeradas = 0;
    for (auto c = tx.query("SELECT COUNT(*) FROM DESFOR_BANCO WHERE SEQ_ORDCRO IS NULL"); c.next();)
        numeradas = c.integer(0);
    if (numeradas == 0) return 0;
    tx.execute("EXECUTE BLOCK AS DECLARE N INTEGER; DECLARE K CHAR(8) CHARACTER SET OCTETS;"
               " BEGIN SELECT COALESCE(MAX(SEQ_ORDCRO), 0) FROM DESFOR_BANCO INTO :N;"
               " FOR SELECT RDB$DB_KEY FROM DESFOR_BANCO WHERE SEQ_ORDCRO IS NULL"
               "  ORDER BY CODIF, BANCO, AGENCIA, CONTA INTO :K DO BEGIN"
               "  N = N + 1;"
               "  UPDATE DESFOR_BANCO SET SEQ_ORDCRO = :N WHERE RDB$DB_KEY = :K;"
               " END END");
    return numeradas;
}

} // namespace kavro::tesouraria
