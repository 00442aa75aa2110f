#pragma once
// The checkout scale: reads the weight of a product sold by weight through the serial line named
// in "balanca.ini" (Configura folder). Each routine builds a TOvBalanca, loads the settings, does
// one thing and frees it, so the port is held only during one reading. The section "teste" of the
// file ("modoteste", "pesoteste") makes every reading return a fixed weight without any device.
// User-interface thread only.
#include <QString>

namespace ordavo {

class TOvBalanca {
public:
    bool Auto = false;
    QString Modelo;
    QString HandShake, Parity, Stop;
    int Data = 8;
    int Baud = 9600;
    QString Porta;
    int PosIni = 0, PosFim = 0;
    int Timeout = 2; // seconds
    bool GeraLog = true;
    bool ModoTeste = false;
    double PesoTeste = 0;

    double Peso = 0;
    QString Resposta;
    QString Mensagem;

    void LoadConfig();
    void SaveConfig();
    // The component's reading: `peso` (0 or a failure code below 0 when none) and the raw answer.
    void DODaBALLePeso(double peso, const QByteArray& resposta);
    // The weight to hand to the caller: the test weight in test mode; never below 0.
    double GetPesoLido() const;
    // Reads the scale when it reads automatically or `force`; with `mostraMensagem` a failed
    // reading shows the message and the answer.
    void LerPeso(bool force, bool mostraMensagem);

private:
    // One reading from the serial line: the weight, or 0 / a failure code.
    void LerSerial();
};

double LerPesoBalanca(bool force, bool mostraMensagem);
double LerPesoBalanca(bool force, QString& mensagem);

} // namespace ordavo
