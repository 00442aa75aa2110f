#pragma once
// The cash drawer hanging on a receipt printer, set in "gaveta.ini" (Configura folder): opened on
// every automatic request when "Auto" is on, or on an explicit (forced) request. Each use builds a
// TOvGaveta from the file, sends the pulse and lets the port go again.
#include "platform/os/PosPrinter.h"

#include <QString>

namespace ordavo {

class TOvGaveta {
public:
    platform::PosPrinter Impressora;
    int NumeroGaveta = 1;
    bool Auto = false;
    // The printer's and serial line's other settings, kept as the file holds them.
    QString Modelo = QStringLiteral("ppEscPosEpson");
    QString PaginaDeCodigo = QStringLiteral("pc850");
    int Baud = 9600;
    QString Stop = QStringLiteral("s1");
    int Data = 8;
    QString HandShake = QStringLiteral("hsNenhum");
    QString Parity = QStringLiteral("pNone");
    bool HardFlow = false;
    bool SoftFlow = false;
    int SendBytesCount = 0;
    int SendBytesInterval = 0;

    void LoadConfig();
    void SaveConfig();
    // Sends the pulse when Auto or `force`.
    void Acionar(bool force);
};

// Opens the drawer: only when the settings say automatic, unless `force`. Failures go to the
// error trace; the caller goes on.
void AcionarGaveta(bool force);

} // namespace ordavo
