#include "business/payments/libGaveta.h"

#include "core/libinifile.h"
#include "platform/base/traced.h"

namespace ordavo {

namespace {
const QString kArquivo = QStringLiteral("gaveta.ini");
const QString kConfigura = QStringLiteral("configura");
const QString kSerial = QStringLiteral("serial");
} // namespace

void TOvGaveta::LoadConfig()
{
    platform::traced([&] {
        Auto = IniLoadBool(kArquivo, kConfigura, QStringLiteral("Auto"), false);
        Modelo = IniLoadString(kArquivo, kConfigura, QStringLiteral("Modelo"), Modelo);
        Impressora.Porta = IniLoadString(kArquivo, kConfigura, QStringLiteral("Porta"), Impressora.Porta);
        PaginaDeCodigo = IniLoadString(kArquivo, kConfigura, QStringLiteral("PaginaDeCodigo"), PaginaDeCodigo);
        NumeroGaveta = IniLoadInteger(kArquivo, kConfigura, QStringLiteral("NumeroGaveta"), 1);
        Impressora.TempoON = IniLoadInteger(kArquivo, kConfigura, QStringLiteral("TempoON"), Impressora.TempoON);
        Impressora.TempoOFF = IniLoadInteger(kArquivo, kConfigura, QStringLiteral("TempoOFF"), Impressora.TempoOFF);
        Impressora.SinalInvertido =
            IniLoadBool(kArquivo, kConfigura, QStringLiteral("SinalInvertido"), Impressora.SinalInvertido);
        Baud = IniLoadInteger(kArquivo, kSerial, QStringLiteral("Baud"), Baud);
        Stop = IniLoadString(kArquivo, kSerial, QStringLiteral("Stop"), Stop);
        Data = IniLoadInteger(kArquivo, kSerial, QStringLiteral("Data"), Data);
        HandShake = IniLoadString(kArquivo, kSerial, QStringLiteral("HandShake"), HandShake);
        Parity = IniLoadString(kArquivo, kSerial, QStringLiteral("Parity"), Parity);
        HardFlow = IniLoadBool(kArquivo, kConfigura, QStringLiteral("HardFlow"), HardFlow);
        SoftFlow = IniLoadBool(kArquivo, kConfigura, QStringLiteral("SoftFlow"), SoftFlow);
        SendBytesCount = IniLoadInteger(kArquivo, kSerial, QStringLiteral("SendBytesCount"), SendBytesCount);
        SendBytesInterval = IniLoadInteger(kArquivo, kSerial, QStringLiteral("SendBytesInterval"), SendBytesInterval);
    });
}

void TOvGaveta::SaveConfig()
{
    platform::traced([&] {
        IniSaveBool(kArquivo, kConfigura, QStringLiteral("Auto"), Auto);
        IniSaveString(kArquivo, kConfigura, QStringLiteral("Modelo"), Modelo);
        IniSaveString(kArquivo, kConfigura, QStringLiteral("Porta"), Impressora.Porta);
        IniSaveString(kArquivo, kConfigura, QStringLiteral("PaginaDeCodigo"), PaginaDeCodigo);
        IniSaveInteger(kArquivo, kConfigura, QStringLiteral("NumeroGaveta"), NumeroGaveta);
        IniSaveInteger(kArquivo, kConfigura, QStringLiteral("TempoON"), Impressora.TempoON);
        IniSaveInteger(kArquivo, kConfigura, QStringLiteral("TempoOFF"), Impressora.TempoOFF);
        IniSaveBool(kArquivo, kConfigura, QStringLiteral("SinalInvertido"), Impressora.SinalInvertido);
        IniSaveInteger(kArquivo, kSerial, QStringLiteral("Baud"), Baud);
        IniSaveString(kArquivo, kSerial, QStringLiteral("Stop"), Stop);
        IniSaveInteger(kArquivo, kSerial, QStringLiteral("Data"), Data);
        IniSaveString(kArquivo, kSerial, QStringLiteral("HandShake"), HandShake);
        IniSaveString(kArquivo, kSerial, QStringLiteral("Parity"), Parity);
        IniSaveBool(kArquivo, kConfigura, QStringLiteral("HardFlow"), HardFlow);
        IniSaveBool(kArquivo, kConfigura, QStringLiteral("SoftFlow"), SoftFlow);
        IniSaveInteger(kArquivo, kSerial, QStringLiteral("SendBytesCount"), SendBytesCount);
        IniSaveInteger(kArquivo, kSerial, QStringLiteral("SendBytesInterval"), SendBytesInterval);
    });
}

void TOvGaveta::Acionar(bool force)
{
    platform::traced([&] {
        LoadConfig();
        if (Auto || force) Impressora.AbrirGaveta(NumeroGaveta);
    });
}

void AcionarGaveta(bool force)
{
    platform::traced([&] {
        TOvGaveta gaveta;
        gaveta.Acionar(force);
    });
}

} // namespace ordavo
