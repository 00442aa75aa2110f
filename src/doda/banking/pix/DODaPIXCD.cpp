#include "doda/banking/pix/DODaPIXCD.h"

#include "doda/banking/pix/DODaPIXBRCode.h"
#include "doda/banking/pix/PixText.h"
#include "platform/base/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTime>
#include <QUrl>

#include <nlohmann/json.hpp>
#include <zip.h>
#include <zlib.h>

namespace doda {

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString SemBarraFinal(QString text)
{
    while (text.endsWith(QLatin1Char('/'))) text.chop(1);
    return text;
}

QString ArquivoServicosAtual;

} // namespace

// ---- hosts file -----------------------------------------------------------------------------------

QString ArquivoServicosPix()
{
    if (!ArquivoServicosAtual.isEmpty()) return ArquivoServicosAtual;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("DODaPIXServicos.ini"));
}

void SetArquivoServicosPix(const QString& fileName)
{
    ArquivoServicosAtual = fileName;
}

QString PixHost(const QString& provedor, const QString& chave)
{
    const QString arquivo = ArquivoServicosPix();
    platform::TIniFile ini(arquivo);
    const QString v = SemBarraFinal(ini.ReadString(provedor, chave, QString()).trimmed());
    if (v.isEmpty() || v.compare(QLatin1String("PREENCHER"), Qt::CaseInsensitive) == 0)
        throw EDODaPixException(QStringLiteral("Host %1/%2 não configurado em %3").arg(provedor, chave, arquivo));
    return v;
}

namespace {

QString CABundlePix()
{
    platform::TIniFile ini(ArquivoServicosPix());
    return ini.ReadString(QStringLiteral("Geral"), QStringLiteral("CABundle"), QString()).trimmed();
}

} // namespace

// ---- scopes ---------------------------------------------------------------------------------------

QString ScopeText(TDODaPSPScope scope)
{
    static const char* const textos[] = {
        "cob.write", "cob.read", "cobv.write", "cobv.read", "lotecobv.write", "lotecobv.read", "pix.write",
        "pix.read", "webhook.write", "webhook.read", "payloadlocation.write", "payloadlocation.read",
        "rec.write", "rec.read", "solicrec.write", "solicrec.read", "cobr.write", "cobr.read",
        "webhookrec.write", "webhookrec.read", "webhookcobr.write", "webhookcobr.read",
        "payloadlocationrec.write", "payloadlocationrec.read", "bolepix.read", "bolepix.write"};
    return QString::fromLatin1(textos[int(scope)]);
}

QString TDODaPSP::ScopesToString(const TDODaPSPScopes& scopes)
{
    QStringList t;
    for (TDODaPSPScope s : scopes) t << ScopeText(s);   // std::set keeps the enumeration order
    return t.join(QLatin1Char(' '));
}

// ---- scrambled credentials ------------------------------------------------------------------------

QByteArray TDODaPixSegredo::Embaralhar(const QByteArray& data) const
{
    QByteArray r = data;
    if (FChave.isEmpty()) return r;
    for (qsizetype i = 0; i < r.size(); ++i) r[i] = char(r[i] ^ FChave[i % FChave.size()] ^ char(0x5A + i));
    return r;
}

QString TDODaPixSegredo::Valor() const
{
    return QString::fromUtf8(Embaralhar(FDados));
}

bool TDODaPixSegredo::Definir(const QString& value)
{
    if (Valor() == value) return false;
    FChave = QTime::currentTime().toString(QStringLiteral("hhmmsszzz")).toLatin1();
    FDados = Embaralhar(value.toUtf8());
    return true;
}

// ---- receiver -------------------------------------------------------------------------------------

void TDODaPixRecebedor::SetNome(const QString& value)
{
    if (value == FNome) return;
    FNome = TiraAcentos(value.trimmed().left(25));
}

void TDODaPixRecebedor::SetCidade(const QString& value)
{
    if (value == FCidade) return;
    FCidade = TiraAcentos(value.trimmed().left(15));
}

void TDODaPixRecebedor::SetUF(const QString& value)
{
    if (value == FUF) return;
    const QString v = value.trimmed();
    if (!v.isEmpty()) {
        const QString erro = pixtext::ValidarUF(v);
        if (!erro.isEmpty()) throw EDODaPixException(erro);
    }
    FUF = v;
}

void TDODaPixRecebedor::SetCEP(const QString& value)
{
    if (value == FCEP) return;
    FCEP = OnlyNumber(value);
}

void TDODaPixRecebedor::SetCodCategoriaComerciante(int value)
{
    if (value == FMCC) return;
    if ((value != 0 && value < 100) || value > 9999)
        throw EDODaPixException(QStringLiteral("MCC fora da Faixa, 0100-9999"));
    FMCC = value;
}

void TDODaPixRecebedor::Clear()
{
    FNome.clear();
    FCidade.clear();
    FCEP.clear();
    FMCC = 0;
}

void TDODaPixRecebedor::Assign(const TDODaPixRecebedor& source)
{
    FNome = source.FNome;
    FCidade = source.FCidade;
    FCEP = source.FCEP;
    FMCC = source.FMCC;
}

// ---- component ------------------------------------------------------------------------------------

TDODaPixCD::TDODaPixCD() = default;

TDODaPixCD::~TDODaPixCD()
{
    if (FPSP != nullptr && FPSP->FPixCD == this) FPSP->FPixCD = nullptr;
}

void TDODaPixCD::SetPSP(TDODaPSP* psp)
{
    if (psp == FPSP) return;
    RegistrarLog(psp != nullptr ? QStringLiteral("Atribuindo PSP: %1, Nome: %2").arg(psp->ClassName(), psp->Name)
                                : QStringLiteral("Atribuindo PSP: Nil"),
                 1);
    TDODaPSP* old = FPSP;
    FPSP = psp;
    FPSPClasse = psp != nullptr ? psp->ClassName() : QString();
    if (old != nullptr && old->FPixCD == this) old->FPixCD = nullptr;
    if (psp != nullptr && psp->FPixCD != this) psp->SetDODaPixCD(this);
    if (OnQuandoAlterarPSP) OnQuandoAlterarPSP(*this);
}

void TDODaPixCD::PSPRemovido(TDODaPSP* psp)
{
    if (FPSP != psp) return;
    RegistrarLog(QStringLiteral("Removendo PSP: %1, Nome: %2").arg(FPSPClasse, psp->Name), 1);
    psp->FPixCD = nullptr;
    SetPSP(nullptr);
}

void TDODaPixCD::RegistrarLog(const QString& message, int level)
{
    bool tratado = false;
    if (QuandoGravarLog) QuandoGravarLog(message, tratado);
    if (tratado || NivelLog < level || ArqLOG.trimmed().isEmpty()) return;
    QFile f(ArqLOG);
    const bool novo = !f.exists();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        throw EDODaPixException(QStringLiteral("Erro ao gravar o arquivo de log: %1").arg(ArqLOG));
    // The log may carry charge and payer data: readable by its owner only.
    if (novo) f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString linha = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy hh:mm:ss:zzz")) +
                          QStringLiteral(" - ") + message + CRLF;
    f.write(linha.toUtf8());
}

QString TDODaPixCD::GerarQRCodeDinamico(const QString& location, const QString& txId, platform::Currency valor)
{
    QString msg = QStringLiteral("GerarQRCodeDinamico( ") + location;
    if (!txId.isEmpty()) msg += QStringLiteral(", ") + txId;
    if (valor > platform::Currency()) msg += QStringLiteral(", ") + valor.toString(QLatin1Char('.'));
    RegistrarLog(msg + QStringLiteral(" )"), 1);
    QString erros;
    if (FRecebedor.Nome().isEmpty()) erros += QStringLiteral("Nome do Recebedor não informado") + CRLF;
    if (FRecebedor.Cidade().isEmpty()) erros += QStringLiteral("Cidade do Recebedor não informada") + CRLF;
    if (!erros.isEmpty()) DispararExcecao(EDODaPixException(erros), "EDODaPixException");
    TDODaPIXQRCodeDinamico qr;
    qr.Clear();
    qr.SetMerchantName(FRecebedor.Nome());
    qr.SetMerchantCity(FRecebedor.Cidade());
    qr.SetPostalCode(FRecebedor.CEP());
    qr.SetURL(location);
    if (!txId.isEmpty()) qr.SetTxId(txId);
    if (valor != platform::Currency()) qr.SetTransactionAmount(valor);
    const QString r = qr.EMVText();
    RegistrarLog(QStringLiteral("   ") + r, 1);
    return r;
}

// ---- query list -----------------------------------------------------------------------------------

QString TDODaQueryParams::Values(const QString& name) const
{
    const QString prefix = name + QLatin1Char('=');
    for (const QString& e : *this)
        if (e.startsWith(prefix)) return e.mid(prefix.size());
    return {};
}

void TDODaQueryParams::SetValue(const QString& name, const QString& value)
{
    const QString prefix = name + QLatin1Char('=');
    for (QString& e : *this)
        if (e.startsWith(prefix)) {
            e = prefix + value;
            return;
        }
    Add(name, value);
}

QString TDODaQueryParams::AsURL() const
{
    QString r;
    for (const QString& e : *this) {
        const qsizetype eq = e.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? QString() : e.left(eq);
        if (name.isEmpty()) continue;
        if (!r.isEmpty()) r += QLatin1Char('&');
        r += QString::fromLatin1(QUrl::toPercentEncoding(name)) + QLatin1Char('=') +
             QString::fromLatin1(QUrl::toPercentEncoding(Values(name)));
    }
    return r;
}

// ---- log masking ----------------------------------------------------------------------------------

namespace {

const QString Asteriscos = QStringLiteral("****");

bool NomeSecreto(const QString& name)
{
    static const QStringList nomes = {
        QStringLiteral("client_secret"), QStringLiteral("secret_key"), QStringLiteral("access_key"),
        QStringLiteral("refresh_token"), QStringLiteral("access_token"), QStringLiteral("password"),
        QStringLiteral("senha"), QStringLiteral("token"), QStringLiteral("clientsecret"),
        QStringLiteral("secret")};
    return nomes.contains(name.trimmed(), Qt::CaseInsensitive);
}

bool HeaderSecreto(const QString& name)
{
    static const QStringList nomes = {
        QStringLiteral("authorization"), QStringLiteral("proxy-authorization"), QStringLiteral("x-sandbox-token"),
        QStringLiteral("x-itau-apikey"), QStringLiteral("x-partner-token"), QStringLiteral("x-api-key"),
        QStringLiteral("apikey"), QStringLiteral("access-token"), QStringLiteral("x-access-token")};
    return nomes.contains(name.trimmed(), Qt::CaseInsensitive);
}

void MascararJSON(nlohmann::json& j, int depth)
{
    if (depth > pixjson::ProfundidadeMaxima) return;
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (NomeSecreto(QString::fromStdString(it.key())) && it.value().is_string())
                it.value() = "****";
            else
                MascararJSON(it.value(), depth + 1);
        }
    } else if (j.is_array()) {
        for (auto& e : j) MascararJSON(e, depth + 1);
    }
}

// Deepest nesting of arrays and objects, strings skipped.
int ProfundidadeJSON(const QString& t)
{
    int d = 0, max = 0;
    bool str = false, esc = false;
    for (const QChar c : t) {
        if (str) {
            if (esc)
                esc = false;
            else if (c == QLatin1Char('\\'))
                esc = true;
            else if (c == QLatin1Char('"'))
                str = false;
        } else if (c == QLatin1Char('"')) {
            str = true;
        } else if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
            max = std::max(max, ++d);
        } else if (c == QLatin1Char('}') || c == QLatin1Char(']')) {
            --d;
        }
    }
    return max;
}

} // namespace

QString MascararHeader(const QString& line)
{
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0 || !HeaderSecreto(line.left(colon))) return line;
    QString value = line.mid(colon + 1);
    // The scheme word stays ("Bearer ****", "Basic ****").
    const QString trimmed = value.trimmed();
    const qsizetype sp = trimmed.indexOf(QLatin1Char(' '));
    QString prefix = value.left(value.indexOf(trimmed));
    if (sp > 0) prefix += trimmed.left(sp + 1);
    return line.left(colon + 1) + prefix + Asteriscos;
}

QString MascararCorpo(const QString& body)
{
    const QString t = body.trimmed();
    if (t.isEmpty()) return body;
    if (t.startsWith(QLatin1Char('{')) || t.startsWith(QLatin1Char('['))) {
        // Only a body the documents could read is parsed here; any other keeps its text (the
        // provider still blanks every credential value it knows).
        if (t.size() > 1024 * 1024 || ProfundidadeJSON(t) > pixjson::ProfundidadeMaxima) return body;
        try {
            nlohmann::json j = nlohmann::json::parse(t.toStdString());
            MascararJSON(j, 0);
            return QString::fromStdString(j.dump());
        } catch (const nlohmann::json::exception&) {
            return body;   // not JSON: the secret-value scrubbing of the provider still applies
        }
    }
    if (!t.contains(QLatin1Char('=')) || t.contains(QLatin1Char(' '))) return body;
    QStringList partes = t.split(QLatin1Char('&'));
    for (QString& p : partes) {
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        if (eq > 0 && NomeSecreto(QUrl::fromPercentEncoding(p.left(eq).toLatin1()))) p = p.left(eq + 1) + Asteriscos;
    }
    return partes.join(QLatin1Char('&'));
}

// ---- endpoints ------------------------------------------------------------------------------------

TDODaPixEndPoint::TDODaPixEndPoint(TDODaPSP* psp, const QString& path) : FPSP(psp), FPath(path)
{
    if (psp == nullptr) throw EDODaPixException(QStringLiteral("Componente DODaPSP não atribuido"));
}

void TDODaPixEndPoint::LogChamada(const QString& op, const QStringList& args)
{
    FPSP->LogNivel(2, op + QStringLiteral("( ") + args.join(QStringLiteral(", ")) + QStringLiteral(" )"));
}

void TDODaPixEndPoint::ParametroInvalido(const QString& nome)
{
    FPSP->DispararExcecao(EDODaPixException(QStringLiteral("Parâmetros %1 inválido ou não informado").arg(nome)),
                          "EDODaPixException");
}

void TDODaPixEndPoint::ObjetoVazio(const QString& nome)
{
    FPSP->DispararExcecao(EDODaPixException(QStringLiteral("Objeto %1 não preenchido").arg(nome)),
                          "EDODaPixException");
}

bool TDODaPixEndPoint::Enviar(const QString& method, const QByteArray& body, int esperado, QString& resposta)
{
    if (!body.isEmpty()) FPSP->DefinirCorpo(body, QStringLiteral("application/json"));
    int code = 0;
    const bool ok = FPSP->AcessarEndPoint(method, FPath, code, resposta);
    if (ok && code == esperado) return true;
    FPSP->TratarRetornoComErro(code, resposta, Problema);
    return false;
}

TDODaPixEndPointPix::TDODaPixEndPointPix(TDODaPSP* psp) : TDODaPixEndPoint(psp, QStringLiteral("/pix")) {}

void TDODaPixEndPointPix::Clear()
{
    TDODaPixEndPoint::Clear();
    pixjson::ClearAll(PixConsultados, Pix, Devolucao, DevolucaoSolicitada);
}

bool TDODaPixEndPointPix::ConsultarPix(const QString& e2eid)
{
    LogChamada(QStringLiteral("ConsultarPix"), {e2eid});
    if (e2eid.trimmed().isEmpty()) ParametroInvalido(QStringLiteral("e2eid"));
    if (FPSP->PadraoBacen) {
        const QString erro = ValidateEndToEndId(e2eid);
        if (!erro.isEmpty()) FPSP->DispararExcecao(EDODaPixException(erro), "EDODaPixException");
    }
    Clear();
    FPSP->PrepararHTTP();
    FPSP->URLPathParams << e2eid;
    QString resposta;
    if (!Enviar(QStringLiteral("GET"), {}, 200, resposta)) return false;
    Pix.SetPadraoBacen(FPSP->PadraoBacen);
    Pix.SetAsJSON(resposta);
    return true;
}

bool TDODaPixEndPointPix::SolicitarDevolucaoPix(const QString& e2eid, const QString& idDevolucao)
{
    LogChamada(QStringLiteral("SolicitarDevolucaoPix"), {e2eid, idDevolucao});
    if (e2eid.trimmed().isEmpty()) ParametroInvalido(QStringLiteral("e2eid"));
    if (idDevolucao.trimmed().isEmpty() && FPSP->PadraoBacen) ParametroInvalido(QStringLiteral("idDevolucao"));
    if (DevolucaoSolicitada.IsEmpty()) ObjetoVazio(QStringLiteral("DevolucaoSolicitada"));
    QString body = DevolucaoSolicitada.AsJSON().trimmed();
    FPSP->PrepararHTTP();
    FPSP->URLPathParams << e2eid << QStringLiteral("devolucao") << idDevolucao;
    const QString method = QStringLiteral("PUT");
    FPSP->ConfigurarBody(method, FPath, body);
    Clear();
    QString resposta;
    if (!Enviar(method, body.toUtf8(), 201, resposta)) return false;
    Devolucao.SetPadraoBacen(FPSP->PadraoBacen);
    Devolucao.SetAsJSON(resposta);
    return true;
}

TDODaPixEndPointCob::TDODaPixEndPointCob(TDODaPSP* psp) : TDODaPixEndPoint(psp, QStringLiteral("/cob"))
{
    const bool padrao = psp->PadraoBacen;
    CobsConsultadas.SetPadraoBacen(padrao);
    CobSolicitada.SetPadraoBacen(padrao);
    CobGerada.SetPadraoBacen(padrao);
    CobRevisada.SetPadraoBacen(padrao);
    CobCompleta.SetPadraoBacen(padrao);
}

void TDODaPixEndPointCob::Clear()
{
    TDODaPixEndPoint::Clear();
    pixjson::ClearAll(CobsConsultadas, CobSolicitada, CobGerada, CobRevisada, CobCompleta);
}

bool TDODaPixEndPointCob::CriarCobrancaImediata(const QString& TxId)
{
    LogChamada(QStringLiteral("CriarCobrancaImediata"), {TxId});
    if (CobSolicitada.IsEmpty()) ObjetoVazio(QStringLiteral("CobSolicitada"));
    QString body = CobSolicitada.AsJSON().trimmed();
    FPSP->PrepararHTTP();
    if (!TxId.isEmpty()) FPSP->URLPathParams << TxId;
    const QString method = TxId.isEmpty() ? QStringLiteral("POST") : QStringLiteral("PUT");
    FPSP->ConfigurarBody(method, FPath, body);
    Clear();
    QString resposta;
    if (!Enviar(method, body.toUtf8(), 201, resposta)) return false;
    CobGerada.SetPadraoBacen(FPSP->PadraoBacen);
    CobGerada.SetAsJSON(resposta);
    TDODaPixCD* cd = FPSP->DODaPixCD();
    if (CobGerada.pixCopiaECola.trimmed().isEmpty() && cd != nullptr && !CobGerada.location.isEmpty() &&
        !cd->Recebedor().Nome().isEmpty() && !cd->Recebedor().Cidade().isEmpty()) {
        try {
            CobGerada.pixCopiaECola = cd->GerarQRCodeDinamico(CobGerada.location);
        } catch (const EDODaPixException&) {
            // The charge stands without a copy-and-paste text; the caller may build the code itself.
        }
    }
    if (FPSP->PadraoBacen && cd != nullptr && cd->ValidarCopiaECola) {
        if (CobGerada.location.isEmpty())
            throw EDODaPixException(QStringLiteral(
                "Falha de seguranca: resposta sem \"location\". Verifique se a resposta foi adulterada"));
        FPSP->ValidarSegurancaCopiaECola(CobGerada.pixCopiaECola, CobGerada.location, TxId);
    }
    return true;
}

bool TDODaPixEndPointCob::RevisarCobrancaImediata(const QString& TxId)
{
    LogChamada(QStringLiteral("RevisarCobrancaImediata"), {TxId});
    if (TxId.trimmed().isEmpty()) ParametroInvalido(QStringLiteral("txid"));
    if (CobRevisada.IsEmpty()) ObjetoVazio(QStringLiteral("CobRevisada"));
    QString body = CobRevisada.AsJSON().trimmed();
    FPSP->PrepararHTTP();
    FPSP->URLPathParams << TxId;
    const QString method = QStringLiteral("PATCH");
    FPSP->ConfigurarBody(method, FPath, body);
    Clear();
    QString resposta;
    if (!Enviar(method, body.toUtf8(), 200, resposta)) return false;
    CobGerada.SetPadraoBacen(FPSP->PadraoBacen);
    CobGerada.SetAsJSON(resposta);
    return true;
}

bool TDODaPixEndPointCob::ConsultarCobrancaImediata(const QString& TxId, int Revisao)
{
    LogChamada(QStringLiteral("ConsultarCobrancaImediata"), {TxId, QString::number(Revisao)});
    if (TxId.trimmed().isEmpty()) ParametroInvalido(QStringLiteral("txid"));
    Clear();
    FPSP->PrepararHTTP();
    FPSP->URLPathParams << TxId;
    if (Revisao != 0) FPSP->URLQueryParams.SetValue(QStringLiteral("revisao"), QString::number(Revisao));
    QString resposta;
    if (!Enviar(QStringLiteral("GET"), {}, 200, resposta)) return false;
    CobCompleta.SetPadraoBacen(FPSP->PadraoBacen);
    CobCompleta.SetAsJSON(resposta);
    return true;
}

TDODaPixEndPointCobV::TDODaPixEndPointCobV(TDODaPSP* psp) : TDODaPixEndPoint(psp, QStringLiteral("/cobv"))
{
    const bool padrao = psp->PadraoBacen;
    CobsVConsultadas.SetPadraoBacen(padrao);
    CobVSolicitada.SetPadraoBacen(padrao);
    CobVGerada.SetPadraoBacen(padrao);
    CobVRevisada.SetPadraoBacen(padrao);
    CobVCompleta.SetPadraoBacen(padrao);
}

void TDODaPixEndPointCobV::Clear()
{
    TDODaPixEndPoint::Clear();
    pixjson::ClearAll(CobsVConsultadas, CobVSolicitada, CobVGerada, CobVRevisada, CobVCompleta);
}

// ---- provider base -------------------------------------------------------------------------------

namespace {

// Largest answer body after decompression.
constexpr qint64 MaxDescompactado = MaxRespostaPix;

bool Inflar(const QByteArray& in, QByteArray& out)
{
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;   // gzip or zlib header, detected
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    zs.avail_in = uInt(in.size());
    char buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(buf, qsizetype(sizeof buf - zs.avail_out));
        if (out.size() > MaxDescompactado) {
            inflateEnd(&zs);
            return false;
        }
    }
    inflateEnd(&zs);
    return rc == Z_STREAM_END;
}

bool Deszipar(const QByteArray& in, QByteArray& out)
{
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(in.constData(), zip_uint64_t(in.size()), 0, &err);
    if (src == nullptr) return false;
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY, &err);
    if (z == nullptr) {
        zip_source_free(src);
        return false;
    }
    bool ok = false;
    zip_stat_t st;
    if (zip_get_num_entries(z, 0) > 0 && zip_stat_index(z, 0, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
        st.size <= zip_uint64_t(MaxDescompactado)) {
        if (zip_file_t* f = zip_fopen_index(z, 0, 0)) {
            out.resize(qsizetype(st.size));
            ok = zip_fread(f, out.data(), st.size) == zip_int64_t(st.size);
            zip_fclose(f);
        }
    }
    zip_close(z);
    return ok;
}

bool MesmaOrigem(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("http") ? 80 : 443) == b.port(b.scheme() == QLatin1String("http") ? 80 : 443);
}

QString ResolverLocation(const QString& url, const QString& location)
{
    const QString l = location;
    static const QRegularExpression absoluta(QStringLiteral("^(https?|ftp)://"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (absoluta.match(l).hasMatch()) return l;
    if (l.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) return QStringLiteral("https://") + l;
    // Relative references (also "/x" and "//host/x") resolve as RFC 3986 says.
    return QUrl(url).resolved(QUrl(l)).toString();
}

} // namespace

TDODaPSP::TDODaPSP() = default;

TDODaPSP::~TDODaPSP()
{
    if (FPixCD != nullptr && FPixCD->FPSP == this) FPixCD->PSPRemovido(this);
}

void TDODaPSP::SetDODaPixCD(TDODaPixCD* cd)
{
    if (cd == FPixCD) return;
    TDODaPixCD* old = FPixCD;
    FPixCD = cd;
    if (old != nullptr && old->FPSP == this) old->SetPSP(nullptr);
    if (cd != nullptr && cd->FPSP != this) cd->SetPSP(this);
}

void TDODaPSP::SetChavePIX(const QString& value)
{
    if (value == FChavePIX) return;
    const TDODaPIXTipoChave tipo = DetectKeyKind(value);
    if (tipo == TDODaPIXTipoChave::tchNenhuma)
        throw EDODaPixException(QStringLiteral("Chave Inválida: %1").arg(value));
    FChavePIX = value.trimmed();
    FTipoChave = tipo;
}

void TDODaPSP::SetClientID(const QString& value)
{
    if (FClientID.Definir(value)) Autenticado = false;
}

void TDODaPSP::SetClientSecret(const QString& value)
{
    if (FClientSecret.Definir(value)) Autenticado = false;
}

int TDODaPSP::NivelLog() const
{
    return FPixCD != nullptr ? FPixCD->NivelLog : 1;
}

QDateTime TDODaPSP::Agora()
{
    return QDateTime::currentDateTime();
}

QStringList TDODaPSP::Segredos() const
{
    QStringList s{ClientSecret(), AccessToken, RefreshToken};
    if (!ClientSecret().isEmpty())
        s << QString::fromLatin1((ClientID() + QLatin1Char(':') + ClientSecret()).toUtf8().toBase64());
    return s;
}

void TDODaPSP::RegistrarLog(const QString& message, int level)
{
    if (FPixCD == nullptr) return;
    QString m = message;
    // Whatever line a step writes, a credential of this provider never reaches the log in clear.
    for (const QString& segredo : Segredos()) {
        if (segredo.size() < 4) continue;
        m.replace(segredo, Asteriscos);
        const QString codificado = QString::fromLatin1(QUrl::toPercentEncoding(segredo));
        if (codificado != segredo) m.replace(codificado, Asteriscos);
    }
    FPixCD->RegistrarLog(m, level);
}

void TDODaPSP::VerificarDODaPixCD() const
{
    if (FPixCD == nullptr) throw EDODaPixException(QStringLiteral("Componente DODaPSP não atribuido"));
}

void TDODaPSP::DefinirCorpo(const QByteArray& body, const QString& mimeType)
{
    Http.Document = body;
    Http.MimeType = mimeType;
}

QString TDODaPSP::ObterURLAmbiente(TDODaPixCDAmbiente ambiente)
{
    if (ambiente == TDODaPixCDAmbiente::ambProducao) {
        if (!URLProducao.trimmed().isEmpty()) {
            LogNivel(2, QStringLiteral("ObterURLAmbiente: usando URLProducao customizada -> ") + URLProducao);
            return URLProducao;
        }
    } else if (!URLSandbox.trimmed().isEmpty()) {
        LogNivel(2, QStringLiteral("ObterURLAmbiente: usando URLSandbox customizada -> ") + URLSandbox);
        return URLSandbox;
    }
    return ObterURLAmbientePadrao(ambiente);
}

QString TDODaPSP::ObterURLAmbientePadrao(TDODaPixCDAmbiente)
{
    throw EDODaPixHttpException(
        QStringLiteral("Método %1 não implementado na Classe %2").arg(QStringLiteral("ObterURLAmbientePadrao"), ClassName()));
}

void TDODaPSP::ConfigurarHTTP()
{
    LogNivel(3, QStringLiteral("ConfigurarHTTP"));
    ConfigurarProxy();
    ConfigurarTimeOut();
}

void TDODaPSP::ConfigurarProxy()
{
    LogNivel(4, QStringLiteral("ConfigurarProxy"));
    VerificarDODaPixCD();
    Http.ProxyHost = FPixCD->Proxy.Host;
    Http.ProxyPort = FPixCD->Proxy.Port;
    Http.ProxyUser = FPixCD->Proxy.User;
    Http.ProxyPass = FPixCD->Proxy.Pass;
}

void TDODaPSP::ConfigurarTimeOut()
{
    LogNivel(4, QStringLiteral("ConfigurarTimeOut"));
    VerificarDODaPixCD();
    if (FPixCD->TimeOut == 0) return;
    Http.TimeOut = FPixCD->TimeOut;
}

void TDODaPSP::ConfigurarHeaders(const QString& method, const QString& url)
{
    LogNivel(3, QStringLiteral("ConfigurarHeaders( %1, %2 )").arg(method, url));
    Http.Headers << QStringLiteral("Accept-Encoding: gzip, compress, deflate");
}

void TDODaPSP::ConfigurarAutenticacao(const QString& method, const QString& endpoint)
{
    LogNivel(3, QStringLiteral("ConfigurarAutenticacao( %1, %2 )").arg(method, endpoint));
    if (!AccessToken.isEmpty()) Http.Headers.prepend(QStringLiteral("Authorization:Bearer ") + AccessToken);
}

void TDODaPSP::LimparHTTP()
{
    LogNivel(3, QStringLiteral("LimparHTTP"));
    Http.Clear();
    URLPathParams.clear();
    URLQueryParams.clear();
    Http.UserName.clear();
    Http.Password.clear();
}

void TDODaPSP::PrepararHTTP()
{
    LogNivel(3, QStringLiteral("PrepararHTTP"));
    VerificarDODaPixCD();
    Autenticar();
    LimparHTTP();
}

QString TDODaPSP::CalcularEndPointPath(const QString&, const QString& endpoint)
{
    return endpoint.trimmed();
}

QString TDODaPSP::URLBaseEndPoint(const QString&, const QString&)
{
    return ObterURLAmbiente(Ambiente());
}

TDODaPixCDAmbiente TDODaPSP::Ambiente() const
{
    VerificarDODaPixCD();
    return FPixCD->Ambiente;
}

QString TDODaPSP::CalcularURLEndPoint(const QString& method, const QString& endpoint)
{
    LogNivel(4, QStringLiteral("CalcularURLEndPoint( %1, %2 )").arg(method, endpoint));
    const QString complemento = CalcularEndPointPath(method, endpoint);
    QString url = SemBarraFinal(URLBaseEndPoint(method, endpoint).trimmed());
    if (!complemento.isEmpty()) url += complemento;
    ConfigurarPathParameters(method, endpoint);
    ConfigurarQueryParameters(method, endpoint);
    for (const QString& p : URLPathParams) {
        // A segment is one segment: "/" and every other reserved character are encoded.
        const QString seg = QString::fromLatin1(QUrl::toPercentEncoding(SemBarraFinal(p.trimmed())));
        if (!url.endsWith(QLatin1Char('/'))) url += QLatin1Char('/');
        url += seg;
    }
    const QString q = URLQueryParams.AsURL();
    if (!q.isEmpty()) url += QLatin1Char('?') + q;
    LogNivel(4, QStringLiteral("  ") + url);
    return url;
}

bool TDODaPSP::AcessarEndPoint(const QString& method, const QString& endpoint, int& code, QString& answer)
{
    answer.clear();
    LogNivel(2, QStringLiteral("AcessarEndPoint( %1, %2 )").arg(method, endpoint));
    ConfigurarAutenticacao(method, endpoint);
    QString url = CalcularURLEndPoint(method, endpoint);
    QString metodo = method;
    if (QuandoAcessarEndPoint) {
        LogNivel(3, QStringLiteral("ChamarEventoQuandoAcessarEndPoint( %1, %2, %3 )").arg(endpoint, url, metodo));
        QString u = url, m = metodo;
        const QByteArray bodyAntes = Http.Document;
        QuandoAcessarEndPoint(endpoint, u, m);
        if (u != url) {
            LogNivel(3, QStringLiteral("  URL modificada: %1 -> %2").arg(url, u));
            url = u;
        }
        if (m != metodo) {
            LogNivel(3, QStringLiteral("  Method modificado: %1 -> %2").arg(metodo, m));
            metodo = m;
        }
        if (NivelLog() >= 3 && Http.Document != bodyAntes) {
            if (NivelLog() == 3)
                RegistrarLog(QStringLiteral("  Body Modificado"), 1);
            else
                RegistrarLog(QStringLiteral("  Body Original:") + CRLF + MascararCorpo(QString::fromUtf8(bodyAntes)), 1);
        }
    }
    const bool ok = TransmitirHttp(metodo, url, code, answer);
    if (QuandoReceberRespostaEndPoint) {
        LogNivel(3, QStringLiteral("ChamarEventoQuandoReceberRespostaEndPoint( %1, %2 )").arg(endpoint, metodo));
        int c = code;
        QString a = answer;
        QuandoReceberRespostaEndPoint(endpoint, url, metodo, c, a);
        if (c != code) {
            LogNivel(3, QStringLiteral("  ResultCode modificado: %1 -> %2").arg(code).arg(c));
            code = c;
        }
        if (a != answer) {
            if (NivelLog() >= 4)
                RegistrarLog(QStringLiteral("  RespostaHttp Original:") + CRLF + MascararCorpo(answer), 1);
            else
                LogNivel(3, QStringLiteral("  RespostaHTTP Modificada:"));
            answer = a;
        }
    }
    LogNivel(2, QStringLiteral("  ResultCode:") + QString::number(code));
    if (NivelLog() >= 3) RegistrarLog(QStringLiteral("  RespostaHttp: ") + MascararCorpo(answer), 1);
    return ok;
}

bool TDODaPSP::UmaTransmissao(QString& method, QString& url, const QByteArray& body)
{
    ConfigurarHTTP();
    ConfigurarHeaders(method, url);
    if (QuandoTransmitirHttp) {
        LogNivel(3, QStringLiteral("ChamarEventoQuandoTransmitirHttp( %1, %2 )").arg(url, method));
        QString u = url, m = method;
        QuandoTransmitirHttp(u, m, Http.Headers, QString::fromUtf8(body));
        if (u != url) {
            LogNivel(3, QStringLiteral("  URL modificada: %1 -> %2").arg(url, u));
            url = u;
        }
        if (m != method) {
            LogNivel(3, QStringLiteral("  Method modificado: %1 -> %2").arg(method, m));
            method = m;
        }
    }
    if (NivelLog() >= 3) {
        QStringList hs;
        for (const QString& h : Http.Headers) hs << MascararHeader(h);
        RegistrarLog(QStringLiteral("  Req.Headers:") + CRLF + hs.join(CRLF), 1);
        RegistrarLog(QStringLiteral("  Req.Body:") + CRLF + MascararCorpo(QString::fromUtf8(Http.Document)), 1);
    }
    if (NivelLog() >= 4) {
        QString tls;
        if (!Http.SSL.PFX.isEmpty()) tls += QStringLiteral("Http.Sock.SSL.PFX: ") + Asteriscos + CRLF;
        if (!Http.SSL.PFXFile.isEmpty()) tls += QStringLiteral("Http.Sock.SSL.PFXFile: ") + Http.SSL.PFXFile + CRLF;
        if (!Http.SSL.PrivateKey.isEmpty()) tls += QStringLiteral("Http.Sock.SSL.PrivateKey: ") + Asteriscos + CRLF;
        if (!Http.SSL.Certificate.isEmpty())
            tls += QStringLiteral("Http.Sock.SSL.Certificate: ") + Http.SSL.Certificate + CRLF;
        if (!Http.SSL.PrivateKeyFile.isEmpty())
            tls += QStringLiteral("Http.Sock.SSL.PrivateKeyFile: ") + Http.SSL.PrivateKeyFile + CRLF;
        if (!Http.SSL.CertificateFile.isEmpty())
            tls += QStringLiteral("Http.Sock.SSL.CertificateFile: ") + Http.SSL.CertificateFile + CRLF;
        if (!tls.isEmpty()) RegistrarLog(CRLF + tls, 4);
    }
    Http.CABundle = CABundlePix();
    const bool ok = Http.HTTPMethod(method, url);
    LogNivel(2, QStringLiteral("  ResultCode: %1 - %2").arg(Http.ResultCode).arg(Http.ResultString));
    if (NivelLog() >= 4) {
        RegistrarLog(QStringLiteral("  Sock.LastError: ") + QString::number(Http.LastError), 1);
        RegistrarLog(QStringLiteral("  Resp.Headers:") + CRLF + Http.ResponseHeaders.join(CRLF), 1);
    }
    return ok;
}

bool TDODaPSP::TransmitirHttp(const QString& method, const QString& url, int& code, QString& answer)
{
    VerificarDODaPixCD();
    LogNivel(2, QStringLiteral("TransmitirHttp( %1, %2 )").arg(method, url));
    const QStringList headers = Http.Headers;
    QByteArray body = Http.Document;
    QString mime = Http.MimeType;
    QString metodo = method;
    QString endereco = url;
    bool ok = UmaTransmissao(metodo, endereco, body);
    code = Http.ResultCode;
    int redirects = 0;
    while (ok && (code == 301 || code == 302 || code == 303 || code == 307) && redirects <= 10) {
        ++redirects;
        LogNivel(3, QStringLiteral("  Redirect: ") + QString::number(redirects));
        QString location = Http.ResponseHeader(QStringLiteral("Location"));
        const qsizetype semi = location.indexOf(QLatin1Char(';'));
        if (semi >= 0) location = location.left(semi);
        location = location.trimmed();
        const QString novo = ResolverLocation(endereco, location);
        // Credentials, the client certificate and the body stay on the origin they were meant for.
        if (location.isEmpty() || !MesmaOrigem(QUrl(endereco), QUrl(novo))) {
            RegistrarLog(QStringLiteral("  Redirect recusado (outra origem): ") + novo, 1);
            break;
        }
        Http.Clear();
        Http.Headers = headers;
        const QString antes = metodo.toUpper();
        if (code == 303 || ((code == 301 || code == 302) && antes == QLatin1String("POST")))
            metodo = QStringLiteral("GET");
        if (metodo.toUpper() == QLatin1String("GET") && antes != QLatin1String("GET")) {
            body.clear();
            mime.clear();
        }
        Http.Document = body;
        Http.MimeType = mime;
        endereco = novo;
        ok = UmaTransmissao(metodo, endereco, body);
        code = Http.ResultCode;
    }
    QByteArray corpo = Http.ResponseBody;
    const QString encoding = Http.ResponseHeader(QStringLiteral("Content-Encoding")).toLower();
    if (encoding.contains(QLatin1String("gzip")) || encoding.contains(QLatin1String("compress")) ||
        encoding.contains(QLatin1String("deflate"))) {
        LogNivel(3, QStringLiteral("    Decompress Content"));
        const QByteArray magic = corpo.left(4);
        const bool gzip = magic.startsWith("\x1F\x8B\x08");
        const bool zlib = magic.startsWith("\x78\x9C");
        const bool zip = magic.startsWith(QByteArray("PK\x03\x04", 4));
        if (gzip || zlib || zip) {
            QByteArray inflado;
            if (!(zip ? Deszipar(corpo, inflado) : Inflar(corpo, inflado))) {
                Http.ResultCode = 0;
                Http.ResultString = QStringLiteral("Resposta compactada inválida ou acima de %1 bytes").arg(MaxDescompactado);
                code = 0;
                answer.clear();
                return false;
            }
            corpo = inflado;
            Http.ResponseBody = corpo;   // the problem document's detail reads the decoded body
        }
    }
    answer = QString::fromUtf8(corpo);
    if (NivelLog() >= 3) RegistrarLog(QStringLiteral("Resp.Body:") + CRLF + MascararCorpo(answer), 1);
    if (QuandoReceberRespostaHttp) {
        LogNivel(3, QStringLiteral("ChamarEventoQuandoReceberRespostaHttp( %1, %2 )").arg(endereco, metodo));
        int c = code;
        QString a = answer;
        QuandoReceberRespostaHttp(endereco, metodo, Http.ResponseHeaders, c, a);
        if (c != code) {
            LogNivel(3, QStringLiteral("  ResultCode modificado: %1 -> %2").arg(code).arg(c));
            code = c;
        }
        if (a != answer) {
            if (NivelLog() >= 4)
                RegistrarLog(QStringLiteral("  RespostaHttp Original:") + CRLF + MascararCorpo(answer), 1);
            else
                LogNivel(3, QStringLiteral("  RespostaHttp Modificada:"));
            answer = a;
        }
    }
    return ok;
}

void TDODaPSP::TratarRetornoComErro(int code, const QString& answer, TDODaPIXProblema& problema)
{
    LogNivel(3, QStringLiteral("TratarRetornoComErro( %1 )").arg(code));
    if (code == 401) Autenticado = false;
    problema.Clear();
    if (!answer.trimmed().isEmpty()) {
        try {
            problema.SetAsJSON(answer);
        } catch (const EDODaPixException&) {
            // Not a problem document: the HTTP answer fills it below.
            problema.Clear();
        }
        if (problema.detail.isEmpty()) AtribuirErroHTTPProblema(problema);
    } else {
        AtribuirErroHTTPProblema(problema);
    }
}

void TDODaPSP::AtribuirErroHTTPProblema(TDODaPIXProblema& problema)
{
    if (problema.status == 0) problema.status = Http.ResultCode;
    if (problema.title.isEmpty()) problema.title = Http.ResultString;
    if (problema.detail.isEmpty()) problema.detail = QString::fromUtf8(Http.ResponseBody.left(64 * 1024));
}

void TDODaPSP::LimparDadosEndPoints()
{
    Http.Clear();
    URLQueryParams.clear();
    for (TDODaPixEndPoint* e : std::initializer_list<TDODaPixEndPoint*>{
             &EndPointPix, &EndPointCob, &EndPointCobV, &EndPointRec, &EndPointSolicRec, &EndPointLocRec,
             &EndPointCobR, &EndPointWebhook, &EndPointWebhookRec, &EndPointWebhookCobR})
        e->Clear();
}

void TDODaPSP::ExecutarAutenticacao()
{
    Autenticado = true;
}

bool TDODaPSP::AutenticacaoManual()
{
    if (!OnAntesAutenticar) return false;
    QString token;
    QDateTime validade;
    OnAntesAutenticar(token, validade);
    Autenticado = !token.isEmpty() && validade.isValid();
    if (Autenticado) {
        AccessToken = token;
        ValidadeToken = validade;
        LogNivel(2, QStringLiteral("Efetuada autenticação manual") + CRLF + QStringLiteral(" - Token: ") + Asteriscos +
                        CRLF + QStringLiteral(" - Validade: ") + validade.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    }
    return Autenticado;
}

void TDODaPSP::Autenticar()
{
    if (!Autenticado && !AutenticacaoManual()) {
        LogNivel(3, QStringLiteral("Autenticar"));
        if (OnPrecisaAutenticar)
            OnPrecisaAutenticar(AccessToken, ValidadeToken);
        else
            ExecutarAutenticacao();
        if (OnDepoisAutenticar) OnDepoisAutenticar(AccessToken, ValidadeToken);
    }
    RenovarToken();
}

void TDODaPSP::RenovarToken()
{
    if (!ValidadeToken.isValid() || Agora() <= ValidadeToken) return;
    LogNivel(3, QStringLiteral("RenovarToken"));
    ExecutarRenovacaoToken();
}

void TDODaPSP::ExecutarRenovacaoToken()
{
    if (OnPrecisaAutenticar)
        OnPrecisaAutenticar(AccessToken, ValidadeToken);
    else
        ExecutarAutenticacao();
    if (OnDepoisAutenticar) OnDepoisAutenticar(AccessToken, ValidadeToken);
}

bool TDODaPSP::GerarToken(QString& token, QDateTime& validade)
{
    RegistrarLog(QStringLiteral("GerarToken"), 1);
    ExecutarAutenticacao();
    token = AccessToken;
    validade = ValidadeToken;
    const bool r = !token.isEmpty();
    LimparDadosEndPoints();
    AccessToken.clear();
    ValidadeToken = QDateTime();
    Autenticado = false;
    RegistrarLog(CRLF + QStringLiteral("Token: ") + Asteriscos + CRLF + QStringLiteral("Validade: ") +
                     validade.toString(QStringLiteral("dd/MM/yyyy")),
                 3);
    return r;
}

void TDODaPSP::ErroHTTP(const QString& method, const QString& url)
{
    DispararExcecao(EDODaPixHttpException(QStringLiteral("Erro HTTP: %1, Metodo: %2, URL: %3")
                                              .arg(Http.ResultCode)
                                              .arg(method, url)),
                    "EDODaPixHttpException");
}

void TDODaPSP::PedirToken(const QString& url, int sucesso, bool keepRefresh,
                          const std::function<void(const QString&)>& conferir)
{
    int code = 0;
    QString answer;
    TransmitirHttp(QStringLiteral("POST"), url, code, answer);
    if (code != sucesso) ErroHTTP(QStringLiteral("POST"), url);
    if (conferir) conferir(answer);
    LerRespostaToken(answer, keepRefresh);
}

void TDODaPSP::DefinirFormulario(const QList<QPair<QString, QString>>& campos)
{
    TDODaQueryParams q;
    for (const auto& c : campos) q.Add(c.first, c.second);
    DefinirCorpo(q.AsURL().toUtf8(), QStringLiteral("application/x-www-form-urlencoded"));
}

void TDODaPSP::LerRespostaToken(const QString& answer, bool keepRefresh, qint64 fixedSeconds)
{
    TDODaJSONObject j;
    try {
        j = pixjson::ParseObject(answer);
    } catch (const EDODaPixException&) {
        j = TDODaJSONObject::object();   // an unreadable answer holds no token
    }
    AccessToken = pixjson::ReadString(j, "access_token");
    qint64 expira = 0;
    try {
        expira = pixjson::ReadInt(j, "expires_in");
    } catch (const EDODaPixException&) {
        expira = 0;   // out of range: unknown validity
    }
    if (keepRefresh) RefreshToken = pixjson::ReadString(j, "refresh_token");
    if (AccessToken.trimmed().isEmpty())
        DispararExcecao(EDODaPixHttpException(QStringLiteral("Erro de Autenticação")), "EDODaPixHttpException");
    if (fixedSeconds >= 0) expira = fixedSeconds;
    expira = std::clamp<qint64>(expira, 0, qint64(10) * 365 * 86400);
    ValidadeToken = Agora().addSecs(expira);
    Autenticado = true;
}

void TDODaPSP::ValidarSegurancaCopiaECola(const QString& copiaECola, const QString& location, const QString& txid)
{
    if (copiaECola.trimmed().isEmpty()) return;
    auto falha = [](const QString& m) { throw EDODaPixException(QStringLiteral("Falha de seguranca: ") + m); };
    auto q = [](const QString& v) -> QString { return QLatin1Char('"') + v + QLatin1Char('"'); };
    auto norm = [](const QString& v) -> QString { return TiraAcentos(v).trimmed().toUpper(); };

    TDODaPIXQRCodeDinamico qr;
    qr.IgnoreErrors = true;
    try {
        qr.SetEMVText(copiaECola);
    } catch (const EDODaPixException&) {
        falha(QStringLiteral("CRC16 CopiaECola invalido. A resposta do PSP pode ter sido adulterada"));
    }
    const QString texto = copiaECola;
    if (texto.size() < 4 || PixCRC16(texto.left(texto.size() - 4)) != qr.CRC() || texto.right(4) != qr.CRC())
        falha(QStringLiteral("CRC16 CopiaECola invalido. A resposta do PSP pode ter sido adulterada"));
    const QString chave = qr.PixKey();
    const QString url = qr.URL();
    const QString txidCodigo = qr.TxId();
    const QString nome = qr.MerchantName();
    const QString cidade = qr.MerchantCity();

    if (!location.isEmpty() && !url.isEmpty()) {
        QString loc = location;
        static const QRegularExpression https(QStringLiteral("^https://"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression http(QStringLiteral("^http://"), QRegularExpression::CaseInsensitiveOption);
        loc.remove(https);
        loc.remove(http);
        if (norm(loc) != norm(url))
            falha(QStringLiteral("location ") + q(url) + QStringLiteral(" difere da location do PSP ") + q(location));
    }
    if (!location.isEmpty() && !chave.isEmpty())
        falha(QStringLiteral("QR dinamico com chave estatica(") + q(chave) + QStringLiteral("). Possivel substituicao."));
    if (!txid.isEmpty() && txid.trimmed() != QLatin1String("***") && !txidCodigo.isEmpty() &&
        txidCodigo != QLatin1String("***") && txidCodigo.compare(txid.trimmed(), Qt::CaseInsensitive) != 0)
        falha(QStringLiteral("txid ") + q(txidCodigo) + QStringLiteral(" difere do esperado ") + q(txid));
    if (FPixCD != nullptr) {
        const QString nomeCfg = FPixCD->Recebedor().Nome();
        const QString cidadeCfg = FPixCD->Recebedor().Cidade();
        if (!nome.isEmpty() && !nomeCfg.isEmpty() && norm(nome) != norm(nomeCfg))
            RegistrarLog(QStringLiteral("seguranca: nome do recebedor ") + q(nome) +
                             QStringLiteral(" difere do configurado ") + q(nomeCfg), 3);
        if (!cidade.isEmpty() && !cidadeCfg.isEmpty() && norm(cidade) != norm(cidadeCfg))
            RegistrarLog(QStringLiteral("seguranca: cidade do recebedor ") + q(cidade) +
                             QStringLiteral(" difere da configurada ") + q(cidadeCfg), 3);
    }
    if (url.isEmpty()) return;
    if (url.left(7).compare(QLatin1String("http://"), Qt::CaseInsensitive) == 0)
        falha(QStringLiteral("location usa HTTP(nao HTTPS): ") + url);
    if (FChavePIX.isEmpty()) return;

    // The payload at the location: a separate request, without authorization or client certificate.
    TDODaPixHttp http;
    if (FPixCD != nullptr) {
        http.ProxyHost = FPixCD->Proxy.Host;
        http.ProxyPort = FPixCD->Proxy.Port;
        http.ProxyUser = FPixCD->Proxy.User;
        http.ProxyPass = FPixCD->Proxy.Pass;
        if (FPixCD->TimeOut > 0) http.TimeOut = FPixCD->TimeOut;
    }
    http.CABundle = CABundlePix();
    RegistrarLog(QStringLiteral("- HTTPMethod(GET): Consultando location"), 1);
    QString jwt;
    if (http.HTTPMethod(QStringLiteral("GET"), QStringLiteral("https://") + url) && http.ResultCode >= 200 &&
        http.ResultCode <= 299)
        jwt = QString::fromUtf8(http.ResponseBody);
    else
        RegistrarLog(QStringLiteral("ALERTA seguranca: GET na location retornou HTTP ") + QString::number(http.ResultCode), 1);
    if (jwt.isEmpty()) return;
    const QStringList partes = jwt.trimmed().split(QLatin1Char('.'));
    if (partes.size() < 3) {
        RegistrarLog(QStringLiteral("ALERTA seguranca: location nao retornou um JWT valido (sem pontos)"), 1);
        return;
    }
    // The signature is not checked: the key comparison is a heuristic against a swapped location.
    QByteArray payload = partes[1].toLatin1();
    payload.replace('-', '+').replace('_', '/');
    while (payload.size() % 4 != 0) payload += '=';
    QString chaveJWT;
    try {
        chaveJWT = pixjson::ReadString(pixjson::ParseObject(QString::fromUtf8(QByteArray::fromBase64(payload))), "chave")
                       .trimmed();
    } catch (const EDODaPixException&) {
        chaveJWT.clear();   // unreadable payload: no key to compare
    }
    if (!chaveJWT.isEmpty() && chaveJWT.compare(FChavePIX.trimmed(), Qt::CaseInsensitive) != 0)
        falha(QStringLiteral("chave no JWT da location ") + q(chaveJWT) + QStringLiteral(" difere da chave configurada ") +
              q(FChavePIX));
}

// ---- certificate base ---------------------------------------------------------------------------

void TDODaPSPCertificate::SetArquivoCertificado(const QString& value)
{
    FArquivoCertificado = value.trimmed();
    Certificado.clear();
}

void TDODaPSPCertificate::SetArquivoChavePrivada(const QString& value)
{
    FArquivoChavePrivada = value.trimmed();
    ChavePrivada.clear();
}

void TDODaPSPCertificate::SetArquivoPFX(const QString& value)
{
    FArquivoPFX = value.trimmed();
    PFX.clear();
}

bool TDODaPSPCertificate::TemCertificadoPFX(const QString&, const QString&)
{
    return !PFX.isEmpty() || !FArquivoPFX.isEmpty();
}

bool TDODaPSPCertificate::TemCertificado(const QString&, const QString&)
{
    return !Certificado.isEmpty() || !FArquivoCertificado.isEmpty();
}

bool TDODaPSPCertificate::TemChavePrivada(const QString&, const QString&)
{
    return !ChavePrivada.isEmpty() || !FArquivoChavePrivada.isEmpty();
}

QString TDODaPSPCertificate::ReduzirPEM(const QString& text)
{
    const qsizetype b = text.indexOf(QLatin1String("BEGIN"));
    if (b < 0 || text.indexOf(QLatin1String("END"), b) < 0) return text;
    static const QRegularExpression inicio(QStringLiteral("BEGIN (CERTIFICATE|RSA|PRIVATE|ENCRYPTED PRIVATE)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fim(QStringLiteral("END (CERTIFICATE|RSA|PRIVATE|ENCRYPTED PRIVATE)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString r;
    bool dentro = false;
    for (const QString& linha : text.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        if (!dentro) {
            dentro = inicio.match(linha).hasMatch();
            continue;
        }
        if (fim.match(linha).hasMatch()) break;
        r += linha.trimmed();
    }
    return r;
}

void TDODaPSPCertificate::ConfigurarHeaders(const QString& method, const QString& url)
{
    TDODaPSP::ConfigurarHeaders(method, url);
    // Each request presents exactly what the rules of this provider say for its URL: nothing of
    // an earlier request (a token request, another environment) stays in the transport.
    Http.SSL.Clear();
    if (TemCertificadoPFX(method, url)) {
        if (!PFX.isEmpty())
            Http.SSL.PFX = PFX;
        else if (!FArquivoPFX.isEmpty())
            Http.SSL.PFXFile = FArquivoPFX;
        if (!FSenhaPFX.IsEmpty()) Http.SSL.KeyPassword = SenhaPFX();
        return;
    }
    if (TemCertificado(method, url)) {
        if (!Certificado.isEmpty())
            Http.SSL.Certificate = ReduzirPEM(Certificado);
        else if (!FArquivoCertificado.isEmpty())
            Http.SSL.CertificateFile = FArquivoCertificado;
    }
    if (TemChavePrivada(method, url)) {
        if (!ChavePrivada.isEmpty())
            Http.SSL.PrivateKey = ReduzirPEM(ChavePrivada);
        else if (!FArquivoChavePrivada.isEmpty())
            Http.SSL.PrivateKeyFile = FArquivoChavePrivada;
        if (!FSenhaPFX.IsEmpty()) Http.SSL.KeyPassword = SenhaPFX();
    }
}

QStringList TDODaPSPCertificate::Segredos() const
{
    QStringList s = TDODaPSP::Segredos();
    s << SenhaPFX() << ReduzirPEM(ChavePrivada);
    if (!PFX.isEmpty()) s << QString::fromLatin1(PFX.toBase64());
    return s;
}

} // namespace doda
