#include "business/payments/libBalanca.h"

#include "core/libfiles.h"
#include "core/libinifile.h"
#include "platform/base/traced.h"
#include "ui/libDialogs.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSerialPort>

namespace ordavo {

namespace {

const QString kSecao = QStringLiteral("balanca_peso");
constexpr qsizetype kMaxResposta = 256; // a scale answers a few tens of bytes

QString Arquivo()
{
    return QStringLiteral("balanca.ini");
}

bool IniBool(const QString& file, const QString& section, const QString& key, bool def)
{
    const QString v = IniLoadString(file, section, key, def ? QStringLiteral("1") : QStringLiteral("0")).trimmed();
    return v == QLatin1String("1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

int IniInt(const QString& file, const QString& section, const QString& key, int def)
{
    bool ok = false;
    const int v = IniLoadString(file, section, key, QString::number(def)).trimmed().toInt(&ok);
    return ok ? v : def;
}

} // namespace

void TOvBalanca::LoadConfig()
{
    const QString f = Arquivo();
    Auto = IniBool(f, kSecao, QStringLiteral("Auto"), false);
    Modelo = IniLoadString(f, kSecao, QStringLiteral("Modelo"), QStringLiteral("balGenerica"));
    HandShake = IniLoadString(f, kSecao, QStringLiteral("HandShake"), QStringLiteral("hsNenhum"));
    Parity = IniLoadString(f, kSecao, QStringLiteral("Parity"), QStringLiteral("pNone"));
    Stop = IniLoadString(f, kSecao, QStringLiteral("Stop"), QStringLiteral("s1"));
    Data = IniInt(f, kSecao, QStringLiteral("Data"), 8);
    Baud = IniInt(f, kSecao, QStringLiteral("Baud"), 9600);
    Porta = IniLoadString(f, kSecao, QStringLiteral("Porta"), QString());
    PosIni = IniInt(f, kSecao, QStringLiteral("PosIni"), 0);
    PosFim = IniInt(f, kSecao, QStringLiteral("PosFim"), 0);
    Timeout = IniInt(f, kSecao, QStringLiteral("timeout"), 2);
    GeraLog = IniBool(f, kSecao, QStringLiteral("geralog"), true);
    ModoTeste = IniBool(f, QStringLiteral("teste"), QStringLiteral("modoteste"), false);
    QString teste = IniLoadString(f, QStringLiteral("teste"), QStringLiteral("pesoteste"), QStringLiteral("0")).trimmed();
    teste.replace(QLatin1Char(','), QLatin1Char('.'));
    PesoTeste = teste.toDouble();
}

void TOvBalanca::SaveConfig()
{
    const QString f = Arquivo();
    IniSaveString(f, kSecao, QStringLiteral("Auto"), Auto ? QStringLiteral("1") : QStringLiteral("0"));
    IniSaveString(f, kSecao, QStringLiteral("Modelo"), Modelo);
    IniSaveString(f, kSecao, QStringLiteral("HandShake"), HandShake);
    IniSaveString(f, kSecao, QStringLiteral("Parity"), Parity);
    IniSaveString(f, kSecao, QStringLiteral("Stop"), Stop);
    IniSaveString(f, kSecao, QStringLiteral("Data"), QString::number(Data));
    IniSaveString(f, kSecao, QStringLiteral("Baud"), QString::number(Baud));
    IniSaveString(f, kSecao, QStringLiteral("Porta"), Porta);
    IniSaveString(f, kSecao, QStringLiteral("PosIni"), QString::number(PosIni));
    IniSaveString(f, kSecao, QStringLiteral("PosFim"), QString::number(PosFim));
    IniSaveString(f, kSecao, QStringLiteral("timeout"), QString::number(Timeout));
    IniSaveString(f, kSecao, QStringLiteral("geralog"), GeraLog ? QStringLiteral("1") : QStringLiteral("0"));
}

void TOvBalanca::DODaBALLePeso(double peso, const QByteArray& resposta)
{
    Peso = peso;
    Resposta.clear();
    for (const char ch : resposta) {
        const int c = static_cast<unsigned char>(ch);
        if (c == 32 || c == 33 || (c >= 35 && c <= 38) || (c >= 40 && c <= 95) || (c >= 97 && c <= 126))
            Resposta += QChar(c) + QLatin1Char(' ');
        else
            Resposta += QLatin1Char('#') + QString::number(c) + QLatin1Char(' ');
    }
    if (peso > 0) {
        Mensagem = QStringLiteral("Leitura OK !");
        return;
    }
    switch (int(peso)) {
    case 0: Mensagem = QStringLiteral("TimeOut! Coloque o produto sobre a Balança!"); break;
    case -1: Mensagem = QStringLiteral("Peso Instavel! Tente Nova Leitura"); break;
    case -2: Mensagem = QStringLiteral("Peso Negativo!"); break;
    case -9: Mensagem = QStringLiteral("Tempo de comunicação excedido!"); break;
    case -10: Mensagem = QStringLiteral("Sobrepeso!"); break;
    default: break;
    }
}

double TOvBalanca::GetPesoLido() const
{
    const double p = ModoTeste ? PesoTeste : Peso;
    return p < 0 ? 0 : p;
}

void TOvBalanca::LerSerial()
{
    QSerialPort port(Porta);
    port.setBaudRate(Baud);
    port.setDataBits(Data == 5 ? QSerialPort::Data5 : Data == 6 ? QSerialPort::Data6 : Data == 7 ? QSerialPort::Data7
                                                                                             : QSerialPort::Data8);
    port.setParity(Parity == QLatin1String("pOdd")    ? QSerialPort::OddParity
                   : Parity == QLatin1String("pEven") ? QSerialPort::EvenParity
                   : Parity == QLatin1String("pMark") ? QSerialPort::MarkParity
                   : Parity == QLatin1String("pSpace") ? QSerialPort::SpaceParity
                                                       : QSerialPort::NoParity);
    port.setStopBits(Stop == QLatin1String("s2") ? QSerialPort::TwoStop
                     : Stop == QLatin1String("s1eMeio") ? QSerialPort::OneAndHalfStop
                                                         : QSerialPort::OneStop);
    port.setFlowControl(HandShake == QLatin1String("hsRTS_CTS")     ? QSerialPort::HardwareControl
                        : HandShake == QLatin1String("hsXON_XOFF") ? QSerialPort::SoftwareControl
                                                                    : QSerialPort::NoFlowControl);
    if (Porta.trimmed().isEmpty() || !port.open(QIODevice::ReadWrite)) {
        DODaBALLePeso(-9, QByteArray());
        return;
    }
    port.write("\x05", 1); // ENQ: the weight request of the usual checkout scales
    port.waitForBytesWritten(500);
    QByteArray resposta;
    QElapsedTimer clock;
    clock.start();
    const qint64 limite = qint64(qMax(1, Timeout)) * 1000;
    while (clock.elapsed() < limite && resposta.size() < kMaxResposta) {
        if (!port.waitForReadyRead(int(qMax<qint64>(1, limite - clock.elapsed())))) break;
        resposta += port.read(kMaxResposta - resposta.size());
        if (resposta.contains('\x03') || resposta.contains('\r')) break;
    }
    port.close();
    QString texto = QString::fromLatin1(resposta);
    if (PosIni > 0 && PosFim >= PosIni) texto = texto.mid(PosIni - 1, PosFim - PosIni + 1);
    static const QRegularExpression numero(QStringLiteral("[0-9]+([.,][0-9]+)?"));
    const auto m = numero.match(texto);
    double peso = 0;
    if (resposta.contains('I')) peso = -1;      // unstable
    else if (resposta.contains('N')) peso = -2; // negative
    else if (resposta.contains('S')) peso = -10; // overweight
    else if (m.hasMatch()) {
        QString n = m.captured(0);
        n.replace(QLatin1Char(','), QLatin1Char('.'));
        peso = n.contains(QLatin1Char('.')) ? n.toDouble() : n.toDouble() / 1000.0; // grams without a point
    }
    DODaBALLePeso(peso, resposta);
}

void TOvBalanca::LerPeso(bool force, bool mostraMensagem)
{
    LoadConfig();
    if ((Auto || force) && !ModoTeste) {
        Peso = 0;
        LerSerial();
    }
    if (mostraMensagem && !(GetPesoLido() > 0)) {
        if (!QString(Mensagem + Resposta).trimmed().isEmpty()) DialogErrorEsc(Mensagem + QStringLiteral("\r\n") + Resposta);
    }
}

double LerPesoBalanca(bool force, bool mostraMensagem)
{
    TOvBalanca balanca;
    platform::traced([&] { balanca.LerPeso(force, mostraMensagem); });
    return balanca.GetPesoLido();
}

double LerPesoBalanca(bool force, QString& mensagem)
{
    TOvBalanca balanca;
    platform::traced([&] { balanca.LerPeso(force, false); });
    mensagem = QString(balanca.Mensagem + QStringLiteral("\r\n") + balanca.Resposta).trimmed();
    return balanca.GetPesoLido();
}

} // namespace ordavo
