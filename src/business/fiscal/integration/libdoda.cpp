#include "business/fiscal/integration/libdoda.h"

#include "core/libEnum.h"
#include "core/libcrypt.h"
#include "core/libinifile.h"
#include "core/liblog.h"
#include "core/libsofthouse.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "ui/libDialogs.h"

#include <QFile>
#include <functional>

namespace platform {

OV_ENUM_INFO(TSSLCryptLib, "TSSLCryptLib", cryNone, cryOpenSSL, cryCapicom, cryWinCrypt, cryCNGCrypt)
OV_ENUM_INFO(TSSLHttpLib, "TSSLHttpLib", httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy)
OV_ENUM_INFO(TSSLXmlSignLib, "TSSLXmlSignLib", xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2)
OV_ENUM_INFO(TSSLType, "TSSLType", LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_TLSv1_3, LT_SSHv2)

} // namespace platform

namespace ordavo {

namespace {

const QString kLibDodaSecao = QStringLiteral("certificado");

// Runs a routine of the unit, reporting what it raises.
void LibDodaExecuta(const char* rotina, const std::function<void()>& corpo)
{
    try {
        corpo();
    } catch (const platform::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TraceError(QStringLiteral("libdoda"), QString(), QString::fromLatin1(rotina), QString::fromUtf8(e.what()));
    }
}

template <class E>
QString LibDodaIdentificador(E valor)
{
    return TOvEnumHelper<E>::EnumToString(valor);
}

template <class E>
E LibDodaLeEnum(const QString& arquivo, const char* chave, const char* padrao)
{
    return TOvEnumHelper<E>::StringToEnum(
        IniLoadString(arquivo, kLibDodaSecao, QString::fromLatin1(chave), QString::fromLatin1(padrao)));
}

} // namespace

void DodaCertificadoSalvar(const QString& arquivo, doda::TDODaDFe& componente)
{
    LibDodaExecuta("DodaCertificadoSalvar", [&] {
        doda::TConfiguracoes& c = componente.Configuracoes();
        IniSaveString(arquivo, kLibDodaSecao, QStringLiteral("SSLCryptLib"), LibDodaIdentificador(c.Geral().SSLCryptLib()));
        IniSaveString(arquivo, kLibDodaSecao, QStringLiteral("SSLHttpLib"), LibDodaIdentificador(c.Geral().SSLHttpLib()));
        IniSaveString(arquivo, kLibDodaSecao, QStringLiteral("SSLXmlSignLib"),
                      LibDodaIdentificador(c.Geral().SSLXmlSignLib()));
        IniSaveString(arquivo, kLibDodaSecao, QStringLiteral("SSLType"), LibDodaIdentificador(componente.SSL().SSLType()));
        const QString pfx = c.Certificados().ArquivoPFX();
        if (!pfx.trimmed().isEmpty() && QFile::exists(pfx))
            IniSaveString(arquivo, kLibDodaSecao, QStringLiteral("ArquivoPFX"), pfx);
        else
            IniDropValue(arquivo, kLibDodaSecao, QStringLiteral("ArquivoPFX"));
        const QString serie = c.Certificados().NumeroSerie();
        if (!serie.trimmed().isEmpty())
            IniSaveString(arquivo, kLibDodaSecao, QStringLiteral("NumeroSerie"), serie);
        else
            IniDropValue(arquivo, kLibDodaSecao, QStringLiteral("NumeroSerie"));
        // enciphered with the installation's key; the file becomes readable by its owner only
        IniSaveSecretText(arquivo, kLibDodaSecao, QStringLiteral("Senha"), c.Certificados().Senha());
    });
}

void DodaCertificadoCarregar(const QString& arquivo, doda::TDODaDFe& componente, bool silencioso)
{
    LibDodaExecuta("DodaCertificadoCarregar", [&] {
        doda::TConfiguracoes& c = componente.Configuracoes();
        c.Certificados().VerificarValidade = true;
        c.Geral().SetSSLCryptLib(LibDodaLeEnum<platform::TSSLCryptLib>(arquivo, "SSLCryptLib", "cryWinCrypt"));
        c.Geral().SetSSLHttpLib(LibDodaLeEnum<platform::TSSLHttpLib>(arquivo, "SSLHttpLib", "httpWinHttp"));
        c.Geral().SetSSLXmlSignLib(LibDodaLeEnum<platform::TSSLXmlSignLib>(arquivo, "SSLXmlSignLib", "xsLibXml2"));
        componente.SSL().DescarregarCertificado();
        c.WebServices().SetSSLType(LibDodaLeEnum<platform::TSSLType>(arquivo, "SSLType", "LT_TLSv1_2"));
        c.Certificados().SetArquivoPFX(QString());
        c.Certificados().SetNumeroSerie(QString());
        c.Certificados().SetSenha(QString());
        QString pfx = IniLoadString(arquivo, kLibDodaSecao, QStringLiteral("ArquivoPFX"), QString());
        if (!QFile::exists(pfx)) pfx.clear();
        c.Certificados().SetArquivoPFX(pfx);
        c.Certificados().SetNumeroSerie(IniLoadString(arquivo, kLibDodaSecao, QStringLiteral("NumeroSerie"), QString()).trimmed());
        c.Certificados().SetSenha(IniLoadSecretText(arquivo, kLibDodaSecao, QStringLiteral("Senha")));
        if (silencioso) return;
        if (componente.SSL().ArquivoPFX().isEmpty() && componente.SSL().NumeroSerie().isEmpty())
            DialogError(QStringLiteral("O certificado digital não foi configurado!"));
        if (componente.SSL().Senha().isEmpty()) DialogError(QStringLiteral("A senha do certificado digital não foi configurada!"));
    });
}

bool DodaCertificadoEstaConfigurado(const QString& arquivo)
{
    bool configurado = false;
    LibDodaExecuta("DodaCertificadoEstaConfigurado", [&] {
        configurado = !IniLoadString(arquivo, kLibDodaSecao, QStringLiteral("ArquivoPFX"), QString()).isEmpty() ||
                      !IniLoadString(arquivo, kLibDodaSecao, QStringLiteral("NumeroSerie"), QString()).isEmpty();
    });
    return configurado;
}

void DodaCertificadoValidade(const QString& arquivo, const QDateTime& agora)
{
    LibDodaExecuta("DodaCertificadoValidade", [&] {
        if (!DodaCertificadoEstaConfigurado(arquivo)) return;
        doda::TDODaNFe nfe;
        DodaCertificadoCarregar(arquivo, nfe, true);
        QDateTime vencimento;
        try {
            vencimento = nfe.SSL().CertDataVenc();
        } catch (const std::exception& e) {
            // a certificate that cannot be read is said to be so, never taken as a valid one
            DialogError(QStringLiteral("Não foi possível ler o certificado digital!\r\n") + QString::fromUtf8(e.what()));
            return;
        }
        const QDateTime hoje(agora.date(), QTime(0, 0));
        const QString data = platform::DateToStr(vencimento.date());
        if (vencimento < hoje)
            DialogError(QStringLiteral("Seu certificado venceu em ") + data +
                        QStringLiteral("!\rVocê não conseguirá emitir documentos eletrônicos até que providencie outro!"));
        else if (vencimento < hoje.addMonths(1))
            DialogWarning(QStringLiteral("Seu certificado vencerá em ") + data +
                          QStringLiteral("!\rProvidencie outro certificado antes do vencimento!"));
    });
}

void DodaSofthouse(doda::TDODaDFe& componente, const QString& uf)
{
    LibDodaExecuta("DodaSofthouse", [&] {
        auto* nfe = dynamic_cast<doda::TDODaNFe*>(&componente);
        if (!nfe) return;
        QString digitos;
        for (QChar c : soft_getvalueuf(QStringLiteral("idcsrt"), uf))
            if (c >= u'0' && c <= u'9') digitos += c;
        bool ok = false;
        int idCSRT = digitos.toInt(&ok);
        if (!ok) idCSRT = 0;
        const QString csrt = soft_getvalueuf(QStringLiteral("csrt"), uf);
        nfe->Configuracoes().RespTec().IdCSRT = idCSRT;
        nfe->Configuracoes().RespTec().CSRT = csrt;
        for (int i = 0; i < nfe->Documentos->Count(); ++i) {
            doda::TinfRespTec& r = *nfe->Documentos->GetItem(i)->NFe->infRespTec;
            r.idCSRT = idCSRT;
            r.hashCSRT = csrt;
            r.CNPJ = soft_getvalueuf(QStringLiteral("cnpj"), uf);
            r.xContato = soft_getvalueuf(QStringLiteral("responsavel"), uf);
            r.email = soft_getvalueuf(QStringLiteral("email"), uf);
            r.fone = soft_getvalueuf(QStringLiteral("fone"), uf);
        }
    });
}

} // namespace ordavo
