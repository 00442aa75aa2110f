#include "doda/dfe/base/DODaDFeConfiguracoes.h"

#include "doda/dfe/base/DODaCamposIni.h"
#include "doda/dfe/base/DODaDFe.h"
#include "doda/dfe/base/dfeConversao.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTime>

#include <array>

namespace doda {

// Secrets ---------------------------------------------------------------------------------------
//
// Envelope: version byte 1, 16 random bytes of nonce, the text XORed with an HMAC-SHA256 key
// stream, and a 32-byte HMAC-SHA256 tag over all that (encrypt-then-MAC). Both keys come from the
// key text through HMAC-SHA256 with distinct labels.

namespace {

constexpr char kVersao = 1;
constexpr int kNonce = 16;
constexpr int kTag = 32;

QByteArray Hmac(const QByteArray& chave, const QByteArray& dados)
{
    return QMessageAuthenticationCode::hash(dados, chave, QCryptographicHash::Sha256);
}

QByteArray ChaveDerivada(const QString& chave, const char* rotulo)
{
    return Hmac(chave.toUtf8(), QByteArray("DODaDFe-") + rotulo);
}

QByteArray FluxoXor(const QByteArray& dados, const QByteArray& chaveCifra, const QByteArray& nonce)
{
    QByteArray saida = dados;
    quint32 bloco = 0;
    for (qsizetype i = 0; i < saida.size(); i += 32, ++bloco) {
        QByteArray entrada = nonce;
        entrada.append(char(bloco >> 24)).append(char(bloco >> 16)).append(char(bloco >> 8)).append(char(bloco));
        const QByteArray fluxo = Hmac(chaveCifra, entrada);
        for (qsizetype j = 0; j < 32 && i + j < saida.size(); ++j)
            saida[i + j] = char(saida[i + j] ^ fluxo[j]);
    }
    return saida;
}

// The key every installation used before it had its own. Files written under it are still read
// (and written again under the installation's key on the next save).
const QString kChaveEmbutida = QStringLiteral("DODaDFe.Configuracoes.Segredos");

QString& ChavePadraoGlobal()
{
    // Key of the installation, set at start-up; the built-in one until then.
    static QString chave = kChaveEmbutida;
    return chave;
}

} // namespace

QByteArray BytesCrypt(const QByteArray& dados, const QString& chave)
{
    QByteArray nonce(kNonce, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(nonce.data()), kNonce / 4);
    QByteArray saida;
    saida.append(kVersao).append(nonce).append(FluxoXor(dados, ChaveDerivada(chave, "cifra"), nonce));
    saida.append(Hmac(ChaveDerivada(chave, "mac"), saida));
    return saida;
}

bool EhCifrado(const QByteArray& dados)
{
    return dados.size() >= 1 + kNonce + kTag && dados.at(0) == kVersao;
}

bool BytesDecrypt(const QByteArray& cifrado, const QString& chave, QByteArray& dados)
{
    if (!EhCifrado(cifrado))
        return false;
    const QByteArray corpo = cifrado.left(cifrado.size() - kTag);
    const QByteArray tag = cifrado.right(kTag);
    const QByteArray esperado = Hmac(ChaveDerivada(chave, "mac"), corpo);
    unsigned char dif = 0;
    for (int i = 0; i < kTag; ++i)
        dif |= static_cast<unsigned char>(tag[i] ^ esperado[i]);
    if (dif != 0)
        return false;
    const QByteArray nonce = corpo.mid(1, kNonce);
    dados = FluxoXor(corpo.mid(1 + kNonce), ChaveDerivada(chave, "cifra"), nonce);
    return true;
}

QByteArray StrCrypt(const QString& texto, const QString& chave)
{
    return BytesCrypt(texto.toUtf8(), chave);
}

bool StrDecrypt(const QByteArray& cifrado, const QString& chave, QString& texto)
{
    QByteArray dados;
    if (!BytesDecrypt(cifrado, chave, dados))
        return false;
    texto = QString::fromUtf8(dados);
    return true;
}

void SetChaveSegredosPadrao(const QString& chave)
{
    ChavePadraoGlobal() = chave.trimmed().isEmpty() ? kChaveEmbutida : chave;
}

QString ChaveSegredosPadrao()
{
    return ChavePadraoGlobal();
}

namespace {

const QString kSecaoDFe = QStringLiteral("DFe");
const QString kSecaoProxy = QStringLiteral("Proxy");
const QString kFormatoAlertaPadrao = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");

QString ApplicationPath()
{
    return PathWithDelim(QCoreApplication::applicationDirPath());
}

void Sincronizar(TConfiguracoes* conf)
{
    if (conf && conf->Owner())
        conf->Owner()->SincronizarSSL();
}

template <typename E>
E EnumDeInt(int valor, int maximo, E atual)
{
    return (valor >= 0 && valor <= maximo) ? static_cast<E>(valor) : atual;
}

} // namespace

// TGeralConf ------------------------------------------------------------------------------------

TGeralConf::TGeralConf(TConfiguracoes* owner) : FConfiguracoes(owner)
{
    FSSLLib = TSSLLib::libNone;
    FSSLCryptLib = TSSLCryptLib::cryNone;
    FSSLHttpLib = TSSLHttpLib::httpNone;
    FSSLXmlSignLib = TSSLXmlSignLib::xsNone;
}

namespace {
struct PresetSSL {
    TSSLLib lib;
    TSSLCryptLib cry;
    TSSLHttpLib http;
    TSSLXmlSignLib xs;
};
const PresetSSL kPresets[] = {
    {TSSLLib::libNone, TSSLCryptLib::cryNone, TSSLHttpLib::httpNone, TSSLXmlSignLib::xsNone},
    {TSSLLib::libOpenSSL, TSSLCryptLib::cryOpenSSL, TSSLHttpLib::httpOpenSSL, TSSLXmlSignLib::xsLibXml2},
    {TSSLLib::libCapicom, TSSLCryptLib::cryCapicom, TSSLHttpLib::httpWinINet, TSSLXmlSignLib::xsMsXmlCapicom},
    {TSSLLib::libCapicomDelphiSoap, TSSLCryptLib::cryCapicom, TSSLHttpLib::httpIndy, TSSLXmlSignLib::xsMsXmlCapicom},
    {TSSLLib::libWinCrypt, TSSLCryptLib::cryWinCrypt, TSSLHttpLib::httpWinHttp, TSSLXmlSignLib::xsLibXml2},
};
} // namespace

void TGeralConf::SetSSLLib(TSSLLib valor)
{
    FAtualizarSSLLib = false;
    for (const auto& p : kPresets) {
        if (p.lib == valor) {
            SetSSLCryptLib(p.cry);
            SetSSLHttpLib(p.http);
            SetSSLXmlSignLib(p.xs);
        }
    }
    FAtualizarSSLLib = true;
    FSSLLib = valor;
}

void TGeralConf::AtualizarSSLLib()
{
    if (!FAtualizarSSLLib)
        return;
    for (const auto& p : kPresets) {
        if (p.cry == FSSLCryptLib && p.http == FSSLHttpLib && p.xs == FSSLXmlSignLib) {
            FSSLLib = p.lib;
            return;
        }
    }
    FSSLLib = TSSLLib::libCustom;
}

void TGeralConf::SetSSLCryptLib(TSSLCryptLib valor)
{
    FSSLCryptLib = valor;
    Sincronizar(FConfiguracoes);
    AtualizarSSLLib();
}

void TGeralConf::SetSSLHttpLib(TSSLHttpLib valor)
{
    FSSLHttpLib = valor;
    Sincronizar(FConfiguracoes);
    AtualizarSSLLib();
}

void TGeralConf::SetSSLXmlSignLib(TSSLXmlSignLib valor)
{
    FSSLXmlSignLib = valor;
    Sincronizar(FConfiguracoes);
    AtualizarSSLLib();
}

int TGeralConf::FormaEmissaoCodigo() const
{
    return TipoEmissaoToStr(FormaEmissao).toInt();
}

QString TGeralConf::FormatoAlerta() const
{
    static const char* const marcas[] = {"%TAGNIVEL%", "%TAG%", "%ID%", "%MSG%", "%DESCRICAO%"};
    for (const char* m : marcas)
        if (FFormatoAlerta.contains(QLatin1String(m)))
            return FFormatoAlerta;
    return kFormatoAlertaPadrao;
}

void TGeralConf::CopiarDe(const TGeralConf& origem)
{
    SetSSLLib(origem.SSLLib());
    SetSSLCryptLib(origem.SSLCryptLib());
    SetSSLHttpLib(origem.SSLHttpLib());
    SetSSLXmlSignLib(origem.SSLXmlSignLib());
    FormaEmissao = origem.FormaEmissao;
    Salvar = origem.Salvar;
    ExibirErroSchema = origem.ExibirErroSchema;
    FFormatoAlerta = origem.FormatoAlerta();
    RetirarAcentos = origem.RetirarAcentos;
    RetirarEspacos = origem.RetirarEspacos;
    ValidarDigest = origem.ValidarDigest;
}

template <class V>
void TGeralConf::Campos(V& v)
{
    v.Secao(kSecaoDFe);
    v.Campo("SSLCryptLib", FSSLCryptLib, [this](TSSLCryptLib x) { SetSSLCryptLib(x); });
    v.Campo("SSLHttpLib", FSSLHttpLib, [this](TSSLHttpLib x) { SetSSLHttpLib(x); });
    v.Campo("SSLXmlSignLib", FSSLXmlSignLib, [this](TSSLXmlSignLib x) { SetSSLXmlSignLib(x); });
    v.SecaoDocumento(FConfiguracoes->SessaoIni);
    v.Faixa("FormaEmissao", FormaEmissao, TDODaTipoEmissao::teOffLine);
    v.Campo("SalvarGer", Salvar);
    v.Campo("ExibirErroSchema", ExibirErroSchema);
    v.Gravado("FormatoAlerta", [this] { return FormatoAlerta(); }, FFormatoAlerta);
    v.Campo("RetirarAcentos", RetirarAcentos);
    v.Campo("RetirarEspacos", RetirarEspacos);
    v.Campo("IdentarXML", IdentarXML);
    v.Campo("ValidarDigest", ValidarDigest);
}

void TGeralConf::SalvarEmIni(platform::TCustomIniFile& ini) const
{
    TIniGravar g(ini);
    const_cast<TGeralConf*>(this)->Campos(g);
}

void TGeralConf::CarregarDeIni(const platform::TCustomIniFile& ini)
{
    TIniCarregar c(ini);
    Campos(c);
}

// TWebServicesConf --------------------------------------------------------------------------------

TWebServicesConf::TWebServicesConf(TConfiguracoes* owner) : FConfiguracoes(owner) {}

void TWebServicesConf::SetUF(const QString& valor)
{
    for (int i = 0; i < DFeUFCount; ++i) {
        if (valor == QLatin1String(DFeUF[i])) {
            FUF = valor;
            FUFCodigo = DFeUFCodigo[i];
            return;
        }
    }
}

void TWebServicesConf::SetProxyHost(const QString& valor)
{
    if (valor == FProxyHost)
        return;
    FProxyHost = valor;
    Sincronizar(FConfiguracoes);
}

void TWebServicesConf::SetProxyPort(const QString& valor)
{
    if (valor == FProxyPort)
        return;
    FProxyPort = valor;
    Sincronizar(FConfiguracoes);
}

void TWebServicesConf::SetProxyUser(const QString& valor)
{
    if (valor == FProxyUser)
        return;
    FProxyUser = valor;
    Sincronizar(FConfiguracoes);
}

void TWebServicesConf::SetProxyPass(const QString& valor)
{
    if (valor == FProxyPass)
        return;
    FProxyPass = valor;
    Sincronizar(FConfiguracoes);
}

void TWebServicesConf::SetTimeOut(int valor)
{
    if (valor == FTimeOut)
        return;
    FTimeOut = valor;
    Sincronizar(FConfiguracoes);
}

void TWebServicesConf::SetTimeOutPorThread(bool valor)
{
    if (valor == FTimeOutPorThread)
        return;
    FTimeOutPorThread = valor;
    Sincronizar(FConfiguracoes);
}

void TWebServicesConf::SetSSLType(TSSLType valor)
{
    if (valor == FSSLType)
        return;
    FSSLType = valor;
    Sincronizar(FConfiguracoes);
}

QString TWebServicesConf::LerParamsArquivo()
{
    const QString nome = FConfiguracoes->Arquivos().IniServicos().trimmed();
    if (nome.isEmpty() || !QFileInfo::exists(nome))
        return {};
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    return QString::fromUtf8(bytes);
}

QString TWebServicesConf::LerParamsRecurso()
{
    QFile f(QStringLiteral(":/") + RecursoServicos);
    if (!f.open(QIODevice::ReadOnly))
        throw EDODaDFeException(QStringLiteral("Recurso não encontrado: ") + RecursoServicos);
    return QString::fromUtf8(f.readAll());
}

void TWebServicesConf::LerParams()
{
    QString texto = LerParamsArquivo();
    if (texto.isEmpty())
        texto = LerParamsRecurso();
    Params = texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

void TWebServicesConf::CopiarDe(const TWebServicesConf& origem)
{
    RecursoServicos = origem.RecursoServicos;
    Visualizar = origem.Visualizar;
    SetUF(origem.UF());
    Ambiente = origem.Ambiente;
    SetProxyHost(origem.ProxyHost());
    SetProxyPort(origem.ProxyPort());
    SetProxyUser(origem.ProxyUser());
    SetProxyPass(origem.ProxyPass());
    AguardarConsultaRet = origem.AguardarConsultaRet;
    SetTentativas(origem.Tentativas());
    SetIntervaloTentativas(origem.IntervaloTentativas());
    AjustaAguardaConsultaRet = origem.AjustaAguardaConsultaRet;
    Salvar = origem.Salvar;
    QuebradeLinha = origem.QuebradeLinha;
    SetSSLType(origem.SSLType());
    SetTimeOut(origem.TimeOut());
    SetTimeOutPorThread(origem.TimeOutPorThread());
    Params = origem.Params;
    TimeZoneConf = origem.TimeZoneConf;
}

template <class V>
void TWebServicesConf::Campos(V& v)
{
    v.Secao(kSecaoDFe);
    v.Campo("UF", FUF, [this](const QString& x) { SetUF(x); });
    v.Faixa("TimeZone.Modo", TimeZoneConf.ModoDeteccao, TTimeZoneModoDeteccao::tzManual);
    v.Campo("TimeZone.Str", TimeZoneConf.TimeZoneStr);
    v.Secao(kSecaoProxy);
    v.Campo("Servidor", FProxyHost, [this](const QString& x) { SetProxyHost(x); });
    v.Campo("Porta", FProxyPort, [this](const QString& x) { SetProxyPort(x); });
    v.Campo("Usuario", FProxyUser, [this](const QString& x) { SetProxyUser(x); });
    v.Especial(
        [this](platform::TCustomIniFile& ini, const QString& s) {
            // Keyed like every other secret (never by the proxy host, which stands beside it in clear).
            ini.WriteString(s, QStringLiteral("Senha"), FConfiguracoes->CifrarSegredo(FProxyPass));
        },
        [this](const platform::TCustomIniFile& ini, const QString& s) {
            if (!ini.ValueExists(s, QStringLiteral("Senha")))
                return;
            // Only the enciphered form is read; anything else leaves the password empty.
            QByteArray senha;
            const QString gravado = ini.ReadString(s, QStringLiteral("Senha"), QString());
            const auto r = QByteArray::fromBase64Encoding(gravado.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (!gravado.isEmpty() && r)
                FConfiguracoes->DecifrarBytes(r.decoded, senha);
            SetProxyPass(QString::fromUtf8(senha));
        });
    v.SecaoDocumento(FConfiguracoes->SessaoIni);
    // Checked when the caller asks for it; otherwise a number outside the range keeps the
    // current environment.
    v.Faixa("Ambiente", Ambiente, TDODaTipoAmbiente::taHomologacao, "TDODaTipoAmbiente");
    v.Campo("SalvarWS", Salvar);
    v.Campo("Timeout", FTimeOut, [this](int x) { SetTimeOut(x); });
    v.Campo("TimeoutPorThread", FTimeOutPorThread, [this](bool x) { SetTimeOutPorThread(x); });
    v.Campo("Visualizar", Visualizar);
    v.Campo("AjustaAguardaConsultaRet", AjustaAguardaConsultaRet);
    v.Campo("AguardarConsultaRet", AguardarConsultaRet);
    v.Campo("IntervaloTentativas", FIntervaloTentativas, [this](unsigned x) { SetIntervaloTentativas(x); });
    v.Campo("Tentativas", FTentativas, [this](int x) { SetTentativas(x); });
    v.Campo("SSLType", FSSLType, [this](TSSLType x) { SetSSLType(x); });
    v.Campo("QuebradeLinha", QuebradeLinha);
}

void TWebServicesConf::SalvarEmIni(platform::TCustomIniFile& ini) const
{
    TIniGravar g(ini);
    const_cast<TWebServicesConf*>(this)->Campos(g);
}

void TWebServicesConf::CarregarDeIni(const platform::TCustomIniFile& ini, bool verificarAmbiente)
{
    TIniCarregar c(ini);
    c.VerificarFaixas = verificarAmbiente;
    Campos(c);
}

// TCertificadosConf -----------------------------------------------------------------------------

TCertificadosConf::TCertificadosConf(TConfiguracoes* owner) : FConfiguracoes(owner) {}

void TCertificadosConf::SetURLPFX(const QString& valor)
{
    if (valor == FURLPFX)
        return;
    FURLPFX = valor;
    Sincronizar(FConfiguracoes);
}

void TCertificadosConf::SetArquivoPFX(const QString& valor)
{
    if (valor == FArquivoPFX)
        return;
    FArquivoPFX = valor;
    Sincronizar(FConfiguracoes);
}

void TCertificadosConf::SetDadosPFX(const QByteArray& valor)
{
    if (valor == FDadosPFX)
        return;
    FDadosPFX = valor;
    Sincronizar(FConfiguracoes);
}

void TCertificadosConf::SetNumeroSerie(const QString& valor)
{
    QString v = valor;
    v.remove(QLatin1Char(' '));
    v = v.toUpper().trimmed();
    if (v == FNumeroSerie)
        return;
    FNumeroSerie = v;
    Sincronizar(FConfiguracoes);
}

QString TCertificadosConf::Senha() const
{
    QString texto;
    if (!FK.isEmpty())
        StrDecrypt(FSenha, FK, texto);
    return texto;
}

void TCertificadosConf::SetSenha(const QString& valor)
{
    if (!FK.isEmpty()) {
        QString atual;
        if (StrDecrypt(FSenha, FK, atual) && atual == valor)
            return;
    }
    FK = QTime::currentTime().toString(QStringLiteral("HHmmsszzz"));
    FSenha = StrCrypt(valor, FK);
    Sincronizar(FConfiguracoes);
}

void TCertificadosConf::CopiarDe(const TCertificadosConf& origem)
{
    SetDadosPFX(origem.DadosPFX());
    SetSenha(origem.Senha());
    SetNumeroSerie(origem.NumeroSerie());
    SetArquivoPFX(origem.ArquivoPFX());
    SetURLPFX(origem.URLPFX());
    VerificarValidade = origem.VerificarValidade;
}

template <class V>
void TCertificadosConf::Campos(V& v)
{
    v.Secao(kSecaoDFe);
    v.Campo("URLPFX", FURLPFX, [this](const QString& x) { SetURLPFX(x); });
    v.Campo("ArquivoPFX", FArquivoPFX, [this](const QString& x) { SetArquivoPFX(x); });
    v.Especial(
        [this](platform::TCustomIniFile& ini, const QString& s) {
            // The certificate with its private key: enciphered like the passwords.
            const QByteArray pfx =
                FDadosPFX.isEmpty() ? QByteArray() : BytesCrypt(FDadosPFX, FConfiguracoes->ChaveSegredos());
            ini.WriteString(s, QStringLiteral("DadosPFX"), QString::fromLatin1(pfx.toBase64()));
        },
        [this](const platform::TCustomIniFile& ini, const QString& s) {
            if (!ini.ValueExists(s, QStringLiteral("DadosPFX")))
                return;
            // Enciphered, or (older files) the plain Base64 of the PKCS#12, which never starts like an
            // enciphered value. One that does not decipher here (another installation's) is not taken.
            const QByteArray bytes = QByteArray::fromBase64(ini.ReadString(s, QStringLiteral("DadosPFX"), QString()).toLatin1());
            QByteArray pfx;
            if (!EhCifrado(bytes))
                pfx = bytes;
            else
                FConfiguracoes->DecifrarBytes(bytes, pfx);
            SetDadosPFX(pfx);
        });
    v.Campo("NumeroSerie", FNumeroSerie, [this](const QString& x) { SetNumeroSerie(x); });
    v.Especial(
        [this](platform::TCustomIniFile& ini, const QString& s) {
            ini.WriteString(s, QStringLiteral("Senha"), FConfiguracoes->CifrarSegredo(Senha()));
        },
        [this](const platform::TCustomIniFile& ini, const QString& s) {
            if (ini.ValueExists(s, QStringLiteral("Senha")))
                SetSenha(FConfiguracoes->DecifrarSegredo(ini.ReadString(s, QStringLiteral("Senha"), QString()), true));
        });
    v.Campo("VerificarValidade", VerificarValidade);
}

void TCertificadosConf::SalvarEmIni(platform::TCustomIniFile& ini) const
{
    TIniGravar g(ini);
    const_cast<TCertificadosConf*>(this)->Campos(g);
}

void TCertificadosConf::CarregarDeIni(const platform::TCustomIniFile& ini)
{
    TIniCarregar c(ini);
    Campos(c);
}

// TOrdenacaoPath ----------------------------------------------------------------------------------

QString TOrdenacaoPathItem::GetDisplayName() const
{
    switch (Item) {
    case TTagOrdenacaoPath::opNenhum: return QStringLiteral("(nenhum)");
    case TTagOrdenacaoPath::opCNPJ: return QStringLiteral("CNPJ");
    case TTagOrdenacaoPath::opModelo: return QStringLiteral("Modelo");
    case TTagOrdenacaoPath::opData: return QStringLiteral("Data");
    case TTagOrdenacaoPath::opLiteral: return QStringLiteral("Literal");
    default: return {};
    }
}

TOrdenacaoPathItem* TOrdenacaoPath::New()
{
    FItens.push_back(std::make_unique<TOrdenacaoPathItem>());
    return FItens.back().get();
}

// TArquivosConf ---------------------------------------------------------------------------------

TArquivosConf::TArquivosConf(TConfiguracoes* owner) : FConfiguracoes(owner) {}

QString TArquivosConf::PathSalvar() const
{
    if (FPathSalvar.isEmpty() && FConfiguracoes->Owner())
        FPathSalvar = ApplicationPath() + QStringLiteral("Docs");
    FPathSalvar = PathWithDelim(FPathSalvar.trimmed());
    return FPathSalvar;
}

QString TArquivosConf::PathSchemas() const
{
    if (FPathSchemas.isEmpty() && FConfiguracoes->Owner()) {
        FPathSchemas = ApplicationPath() + QStringLiteral("Schemas");
        // An installation keeps its programs in Bin and ships the schemas beside it, one folder
        // per package (Schemas/nfe/PL_010_V1.30): without a Schemas folder of its own the
        // component takes its package there.
        const QString pacote = FConfiguracoes->Owner()->PacoteSchemas();
        const QString instalado = ApplicationPath() + QStringLiteral("../Schemas/") + pacote;
        if (!QDir(FPathSchemas).exists() && !pacote.isEmpty() && QDir(instalado).exists())
            FPathSchemas = QDir(instalado).absolutePath();
    }
    FPathSchemas = PathWithDelim(FPathSchemas.trimmed());
    return FPathSchemas;
}

QString TArquivosConf::IniServicos() const
{
    if (FIniServicos.isEmpty() && FConfiguracoes->Owner())
        FIniServicos = ApplicationPath() + FConfiguracoes->WebServices().RecursoServicos + QStringLiteral(".ini");
    return FIniServicos;
}

void TArquivosConf::SetSepararPorMes(bool valor)
{
    FSepararPorMes = valor;
    if (!valor)
        FSepararPorDia = false;
}

void TArquivosConf::SetSepararPorDia(bool valor)
{
    FSepararPorDia = valor;
    if (valor)
        FSepararPorMes = true;
}

void TArquivosConf::CopiarDe(const TArquivosConf& origem)
{
    FPathSalvar = origem.PathSalvar();
    FPathSchemas = origem.PathSchemas();
    FIniServicos = origem.IniServicos();
    Salvar = origem.Salvar;
    AdicionarLiteral = origem.AdicionarLiteral;
    SepararPorCNPJ = origem.SepararPorCNPJ;
    SepararPorIE = origem.SepararPorIE;
    SepararPorModelo = origem.SepararPorModelo;
    SetSepararPorMes(origem.SepararPorMes());
    SetSepararPorDia(origem.SepararPorDia());
    SepararPorAno = origem.SepararPorAno;
    DownloadDFe.CopiarDe(origem.DownloadDFe);
    OrdenacaoPath.Clear();
    for (int i = 0; i < origem.OrdenacaoPath.Count(); ++i)
        OrdenacaoPath.New()->Item = origem.OrdenacaoPath.GetItem(i)->Item;
}

template <class V>
void TArquivosConf::Campos(V& v)
{
    v.SecaoDocumento(FConfiguracoes->SessaoIni);
    v.Gravado("PathSalvar", [this] { return PathSalvar(); }, FPathSalvar);
    v.Gravado("PathSchemas", [this] { return PathSchemas(); }, FPathSchemas);
    v.Gravado("IniServicos", [this] { return IniServicos(); }, FIniServicos);
    v.Campo("SalvarArq", Salvar);
    v.Campo("AdicionarLiteral", AdicionarLiteral);
    v.Campo("SepararPorCNPJ", SepararPorCNPJ);
    v.Campo("SepararPorIE", SepararPorIE);
    v.Campo("SepararPorModelo", SepararPorModelo);
    v.Campo("SepararPorAno", SepararPorAno);
    v.Campo("SepararPorMes", FSepararPorMes, [this](bool x) { SetSepararPorMes(x); });
    v.Campo("SepararPorDia", FSepararPorDia, [this](bool x) { SetSepararPorDia(x); });
    v.Campo("Download.PathDownload", DownloadDFe.PathDownload);
    v.Campo("Download.SepararPorNome", DownloadDFe.SepararPorNome);
}

void TArquivosConf::SalvarEmIni(platform::TCustomIniFile& ini) const
{
    TIniGravar g(ini);
    const_cast<TArquivosConf*>(this)->Campos(g);
}

void TArquivosConf::CarregarDeIni(const platform::TCustomIniFile& ini)
{
    TIniCarregar c(ini);
    Campos(c);
}

QString TArquivosConf::MontarPasta(const QString& aPath, const QString& literal, const QString& CNPJ,
                                   const QString& IE, const QDateTime& data, const QString& modeloDescr)
{
    QString dir = aPath.isEmpty() ? PathSalvar() : aPath;
    auto anexar = [&dir](const QString& parte) { dir = PathWithDelim(dir) + parte; };

    if (OrdenacaoPath.Count() == 0) {
        if (SepararPorCNPJ)
            OrdenacaoPath.New()->Item = TTagOrdenacaoPath::opCNPJ;
        if (SepararPorIE)
            OrdenacaoPath.New()->Item = TTagOrdenacaoPath::opIE;
        if (SepararPorModelo)
            OrdenacaoPath.New()->Item = TTagOrdenacaoPath::opModelo;
        if (SepararPorAno || FSepararPorMes || FSepararPorDia)
            OrdenacaoPath.New()->Item = TTagOrdenacaoPath::opData;
        if (AdicionarLiteral)
            OrdenacaoPath.New()->Item = TTagOrdenacaoPath::opLiteral;
    }

    TDODaDFe* dono = FConfiguracoes->Owner();
    for (int i = 0; i < OrdenacaoPath.Count(); ++i) {
        switch (OrdenacaoPath.GetItem(i)->Item) {
        case TTagOrdenacaoPath::opCNPJ: {
            QString valor = OnlyAlphaNum(CNPJ);
            if (valor.isEmpty() && dono)
                valor = OnlyAlphaNum(dono->CNPJCertificado());
            if (!valor.isEmpty())
                anexar(valor);
            break;
        }
        case TTagOrdenacaoPath::opModelo:
            anexar((!modeloDescr.isEmpty() || !dono) ? modeloDescr : dono->NomeModeloDFe());
            break;
        case TTagOrdenacaoPath::opData: {
            const QDate d = (data.isValid() ? data : QDateTime::currentDateTime()).date();
            const QString ano = QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
            const QString mes = QString::number(d.month()).rightJustified(2, QLatin1Char('0'));
            const QString dia = QString::number(d.day()).rightJustified(2, QLatin1Char('0'));
            if (SepararPorAno)
                anexar(ano);
            if (FSepararPorMes) {
                anexar(SepararPorAno ? mes : ano + mes);
                if (FSepararPorDia)
                    anexar(dia);
            }
            break;
        }
        case TTagOrdenacaoPath::opLiteral: {
            QString semBarra = dir;
            while (semBarra.endsWith(QLatin1Char('/')) || semBarra.endsWith(QDir::separator()))
                semBarra.chop(1);
            if (!literal.isEmpty() && !semBarra.endsWith(literal))
                anexar(literal);
            break;
        }
        case TTagOrdenacaoPath::opIE: {
            const QString valor = OnlyNumber(IE);
            if (!valor.isEmpty())
                anexar(valor);
            break;
        }
        case TTagOrdenacaoPath::opNenhum:
            break;
        }
    }
    if (!QDir().mkpath(dir))
        throw EDODaDFeException(QStringLiteral("Não foi possível criar a pasta: ") + dir);
    return dir;
}

QString TArquivosConf::BaseDownload(const QString& nome)
{
    if (DownloadDFe.PathDownload.isEmpty())
        DownloadDFe.PathDownload = PathSalvar();
    if (DownloadDFe.SepararPorNome && !nome.isEmpty())
        return PathWithDelim(DownloadDFe.PathDownload) + OnlyAlphaNum(nome);
    return DownloadDFe.PathDownload;
}

QString TArquivosConf::PastaDownload(const QString& nome, const QString& CNPJ, const QString& IE,
                                     const QDateTime& data)
{
    return MontarPasta(BaseDownload(nome), QStringLiteral("Down"), CNPJ, IE, data);
}

QString TArquivosConf::PastaEvento(TDODaTipoEvento tipoEvento, const QString& nome, const QString& CNPJ,
                                   const QString& IE, const QDateTime& data)
{
    QString dir = MontarPasta(BaseDownload(nome), QStringLiteral("Evento"), CNPJ, IE, data);
    if (AdicionarLiteral) {
        dir = PathWithDelim(dir) + dfeConversao::TipoEventoToNome(tipoEvento);
        if (!QDir().mkpath(dir))
            throw EDODaDFeException(QStringLiteral("Não foi possível criar a pasta: ") + dir);
    }
    return dir;
}

// TRespTecConf ----------------------------------------------------------------------------------

TRespTecConf::TRespTecConf(TConfiguracoes* owner) : FConfiguracoes(owner) {}

void TRespTecConf::CopiarDe(const TRespTecConf& origem)
{
    IdCSRT = origem.IdCSRT;
    CSRT = origem.CSRT;
}

template <class V>
void TRespTecConf::Campos(V& v)
{
    v.SecaoDocumento(FConfiguracoes->SessaoIni);
    v.Campo("IdCSRT", IdCSRT);
    v.Especial(
        [this](platform::TCustomIniFile& ini, const QString& s) {
            ini.WriteString(s, QStringLiteral("CSRT"), FConfiguracoes->CifrarSegredo(CSRT));
        },
        [this](const platform::TCustomIniFile& ini, const QString& s) {
            if (ini.ValueExists(s, QStringLiteral("CSRT")))
                CSRT = FConfiguracoes->DecifrarSegredo(ini.ReadString(s, QStringLiteral("CSRT"), QString()), false);
        });
}

void TRespTecConf::SalvarEmIni(platform::TCustomIniFile& ini) const
{
    TIniGravar g(ini);
    const_cast<TRespTecConf*>(this)->Campos(g);
}

void TRespTecConf::CarregarDeIni(const platform::TCustomIniFile& ini)
{
    TIniCarregar c(ini);
    Campos(c);
}

// TConfiguracoes --------------------------------------------------------------------------------

TConfiguracoes::TConfiguracoes(TDODaDFe* owner) : FOwner(owner)
{
    CriarGrupos();
}

TConfiguracoes::~TConfiguracoes() = default;

void TConfiguracoes::CriarGrupos()
{
    FGeral = CriarGeralConf();
    FWebServices = CriarWebServicesConf();
    FCertificados = CriarCertificadosConf();
    FArquivos = CriarArquivosConf();
    FRespTec = CriarRespTecConf();
}

std::unique_ptr<TGeralConf> TConfiguracoes::CriarGeralConf() { return std::make_unique<TGeralConf>(this); }
std::unique_ptr<TWebServicesConf> TConfiguracoes::CriarWebServicesConf()
{
    return std::make_unique<TWebServicesConf>(this);
}
std::unique_ptr<TCertificadosConf> TConfiguracoes::CriarCertificadosConf()
{
    return std::make_unique<TCertificadosConf>(this);
}
std::unique_ptr<TArquivosConf> TConfiguracoes::CriarArquivosConf() { return std::make_unique<TArquivosConf>(this); }
std::unique_ptr<TRespTecConf> TConfiguracoes::CriarRespTecConf() { return std::make_unique<TRespTecConf>(this); }

void TConfiguracoes::CopiarDe(const TConfiguracoes& origem)
{
    FGeral->CopiarDe(origem.Geral());
    FWebServices->CopiarDe(origem.WebServices());
    FCertificados->CopiarDe(origem.Certificados());
    FArquivos->CopiarDe(origem.Arquivos());
    FRespTec->CopiarDe(origem.RespTec());
}

void TConfiguracoes::SalvarEmIni(platform::TCustomIniFile& ini) const
{
    FGeral->SalvarEmIni(ini);
    FWebServices->SalvarEmIni(ini);
    FCertificados->SalvarEmIni(ini);
    FArquivos->SalvarEmIni(ini);
    FRespTec->SalvarEmIni(ini);
}

void TConfiguracoes::CarregarDeIni(const platform::TCustomIniFile& ini, bool verificarAmbiente)
{
    FGeral->CarregarDeIni(ini);
    FWebServices->CarregarDeIni(ini, verificarAmbiente);
    FCertificados->CarregarDeIni(ini);
    FArquivos->CarregarDeIni(ini);
    FRespTec->CarregarDeIni(ini);
}

QString TConfiguracoes::ChaveSegredos() const
{
    const QString chave = ChaveCryptINI.trimmed();
    return chave.isEmpty() ? ChaveSegredosPadrao() : chave;
}

QString TConfiguracoes::CifrarSegredo(const QString& valor) const
{
    if (valor.isEmpty())
        return {};
    return QString::fromLatin1(StrCrypt(valor, ChaveSegredos()).toBase64());
}

bool TConfiguracoes::DecifrarBytes(const QByteArray& cifrado, QByteArray& dados) const
{
    if (BytesDecrypt(cifrado, ChaveSegredos(), dados))
        return true;
    // Files written before the installation had its own key.
    return ChaveCryptINI.trimmed().isEmpty() && BytesDecrypt(cifrado, kChaveEmbutida, dados);
}

QString TConfiguracoes::DecifrarSegredo(const QString& gravado, bool aceitarBase64) const
{
    if (gravado.isEmpty())
        return {};
    const auto r = QByteArray::fromBase64Encoding(gravado.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (r && EhCifrado(r.decoded)) {
        // Enciphered: under this installation's key (or the old built-in one), else not read.
        QByteArray dados;
        return DecifrarBytes(r.decoded, dados) ? QString::fromUtf8(dados) : QString();
    }
    if (aceitarBase64)
        return r ? QString::fromUtf8(r.decoded) : QString();
    return gravado;
}

} // namespace doda
