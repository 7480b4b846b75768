#pragma once
// The client parameters of the suite (one CADCLI row per database context) and the
// database context itself.

#include "shell/db/connection.h"

#include <memory>
#include <string>

namespace kavro {

// Structure version from which the suite's tables carry the context column DB.
inline constexpr int kVersaoComContexto = 15343;

class TCadCli {
public:
    // Creates the object on the main connection and refreshes it with context 'db'.
    TCadCli(std::shared_ptr<db::Connection> conexao, int db);

    void refreshConnection(int db);
    int GetDB();
    // Text appended to a query to restrict it to the current context; empty without contexts.
    std::string FiltraDB(std::string_view alias, std::string_view tpfiltro);

    db::Connection& conexao() const { return *FConexao; }

    // Cached client parameters; text is Windows-1252, as the database keeps it.
    int FDB = -1;
    int vNROSCRIPT = -1;
    bool FEstruturaDB = false;
    bool FAtualizado = false;
    std::string FExercicio, FEstado, FCNPJ, FCLNT1, FCidade, FENDERECO, FCidade_IBGE;
    int FCicloPPA = 0;
    int FEmpresa = 0;
    bool FSEMXML = false, FCarregaXML = false, FCONTROLE_RESERVA = false, FPCASP = false,
         FORDCRE = false;

private:
    void repararColunas();
    void carregarParametros();

    std::shared_ptr<db::Connection> FConexao;
};

} // namespace kavro
