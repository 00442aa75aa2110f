// libFuzzer target of the bank-file readers: any bytes are read as a return file (CNAB 400 or
// CNAB 240, through the component's detection and the base readers, with and without taking the
// payee from the file) and as an OFX statement. Errors must come out as exceptions, never as a
// crash, a hang or a leak.
#include "doda/banking/boleto/DODaBancoClass.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/DODaOFX.h"

#include "platform/base/Exceptions.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

void LerRetorno(const QByteArray& bytes, bool leCedente)
{
    doda::TDODaBoleto boleto;
    boleto.Banco().SetTipoCobranca(doda::TDODaTipoCobranca::cobBradesco);
    boleto.LeCedenteRetorno = leCedente;
    boleto.Cedente().CodigoCedente = QStringLiteral("12345");
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        boleto.LerRetorno(&buffer);
        for (int i = 0; i < boleto.ListadeBoletosCount(); ++i) {
            doda::TDODaTitulo& t = boleto.ListadeBoletos(i);
            (void)t.NossoNumero();
            (void)t.OcorrenciaOriginal().Descricao();
        }
    } catch (const platform::Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    LerRetorno(bytes, false);
    LerRetorno(bytes, true);

    static QTemporaryDir pasta;
    const QString caminho = QDir(pasta.path()).filePath(QStringLiteral("extrato.ofx"));
    QFile arquivo(caminho);
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        arquivo.write(bytes);
        arquivo.close();
        doda::TDODaOFX ofx;
        ofx.FileOFX = caminho;
        try {
            (void)ofx.Import();
            for (int i = 0; i < ofx.Count(); ++i) (void)ofx.Get(i).Value.toDouble();
        } catch (const platform::Exception&) {
        }
    }
    return 0;
}
