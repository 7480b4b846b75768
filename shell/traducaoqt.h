#pragma once
// Qt's own texts in Portuguese: the buttons of questions ("Sim", "Não"), the file and folder
// choosers, the print preview. Both programs load them at start.

class QCoreApplication;

namespace kavro {

// Installs Brazilian Portuguese translations of Qt's base texts on 'app'; false when they
// are not installed on this machine (Qt then speaks English).
bool carregarTraducaoQt(QCoreApplication& app);

} // namespace kavro
