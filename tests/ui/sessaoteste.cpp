/*
 * Prepares a complete session on disk: it fills the suite database, moves it into the folder of
 * its year, writes the INI that points there and only then creates the data module from that INI.
 * The constructor that also takes a previous year delegates to the first one, folding both fill
 * steps into a single callback.
 */
#include "tests/ui/sessaoteste.h"

#include <filesystem>
#include <fstream>

namespace kavro::test {

SessaoTeste::SessaoTeste(const std::function<void(db::Connection&)>& preparar) {
    preparar(*base_.connection());
    // The connection is closed first so that the file is not moved while it is still open.
    base_.disconnect();
    const auto dir = base_.dir().path();
    std::filesystem::create_directories(dir / "ARQ2024");
    std::filesystem::rename(base_.path(), dir / "ARQ2024" / "KOLV2024.FDB");
    std::ofstream out(dir / "KOLV.INI", std::ios::binary);
    out << "[KOLV]\r\nAno=2024\r\nServidor=\r\nSO_Servidor=LINUX\r\n"
        << "Caminho_Base_Dados=" << dir.string() << "/\r\n"
        << "Diretorio_Servidor=" << dir.string() << "/\r\n"
        << "\r\n[KAVRO2013]\r\nUsuario=SYSDBA\r\n";
    // Flushes the INI to disk. The stream is still in scope when the module is created on the next
    // line, so unwritten text could be missed.
    out.close();
    dm_ = std::make_unique<TDM>(ini());
}

SessaoTeste::SessaoTeste(const std::function<void(db::Connection&)>& preparar,
                         const std::function<void(db::Connection&)>& prepararAnterior)
    : SessaoTeste([&](db::Connection& c) {
          // Runs inside the body of the target constructor, when base_ is already built, so its
          // folder can be used here.
          preparar(c);
          TestDatabase anterior(SuiteDatabaseKind::Exercise, "KOLV2023.FDB");
          prepararAnterior(*anterior.connection());
          anterior.disconnect();
          const auto pasta = base_.dir().path() / "ARQ2023";
          std::filesystem::create_directories(pasta);
          std::filesystem::copy_file(anterior.path(), pasta / "KOLV2023.FDB");
      }) {}

QString SessaoTeste::ini() const {
    return QString::fromStdString((base_.dir().path() / "KOLV.INI").string());
}

} // namespace kavro::test
