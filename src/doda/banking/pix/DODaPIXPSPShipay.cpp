#include "doda/banking/pix/DODaPIXPSPShipay.h"

#include "doda/banking/pix/DODaPIXBRCode.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace doda {

namespace {

const QString Sufixo = QStringLiteral("-doda");

QString SemBarra(QString url)
{
    url = url.trimmed();
    while (url.endsWith(QLatin1Char('/'))) url.chop(1);
    return url;
}

TDODaPIXChargeStatus StatusCob(TShipayOrderStatus s)
{
    switch (s) {
    case TShipayOrderStatus::spsPending:
    case TShipayOrderStatus::spsPendingV: return TDODaPIXChargeStatus::csATIVA;
    case TShipayOrderStatus::spsApproved:
    case TShipayOrderStatus::spsRefunded:
    case TShipayOrderStatus::spsRefundPending: return TDODaPIXChargeStatus::csCONCLUIDA;
    case TShipayOrderStatus::spsCancelled:
    case TShipayOrderStatus::spsExpired: return TDODaPIXChargeStatus::csREMOVIDA_PELO_PSP;
    default: return TDODaPIXChargeStatus::csNone;
    }
}

TDODaPIXRefundStatus StatusDevolucao(TShipayOrderStatus s)
{
    switch (s) {
    case TShipayOrderStatus::spsApproved: return TDODaPIXRefundStatus::rsNAO_REALIZADO;
    case TShipayOrderStatus::spsRefunded:
    case TShipayOrderStatus::spsRefundPending: return TDODaPIXRefundStatus::rsDEVOLVIDO;
    case TShipayOrderStatus::spsPartialRefunded: return TDODaPIXRefundStatus::rsEM_PROCESSAMENTO;
    default: return TDODaPIXRefundStatus::rsNone;
    }
}

QString TxIdDaOrder(const QString& orderId)
{
    return QString(orderId).remove(QLatin1Char('-'));
}

void Info(TDODaPIXInfoAdicionalArray& infos, const QString& nome, const QString& valor)
{
    TDODaPIXInfoAdicional& i = infos.New();
    i.Setnome(nome);
    i.Setvalor(valor);
}

// Creation, expiry and the seconds between them (an unset expiry is creation + 60 minutes).
void Calendario(TDODaPIXCalendarioCobBase& cal, const QDateTime& criacao, QDateTime expira)
{
    cal.criacao = criacao;
    if (!expira.isValid()) expira = criacao.addSecs(3600);
    cal.expiracao = int(std::clamp<qint64>(criacao.secsTo(expira), 0, std::numeric_limits<int>::max()));
}

QString EAN13(const QString& doze)
{
    int soma = 0;
    for (int i = 0; i < 12; ++i) soma += doze.at(i).digitValue() * ((i % 2 == 0) ? 1 : 3);
    return doze + QString::number((10 - soma % 10) % 10);
}

} // namespace

TDODaPSPShipay::TDODaPSPShipay()
{
    PadraoBacen = false;
    EndPointCob.CobsConsultadas.SetPadraoBacen(false);
    EndPointCob.CobSolicitada.SetPadraoBacen(false);
    EndPointCob.CobGerada.SetPadraoBacen(false);
    EndPointCob.CobRevisada.SetPadraoBacen(false);
    EndPointCob.CobCompleta.SetPadraoBacen(false);
    QuandoAcessarEndPoint = [this](const QString& e, QString& u, QString& m) { AoAcessar(e, u, m); };
    QuandoReceberRespostaEndPoint = [this](const QString& e, const QString& u, const QString& m, int& c, QString& a) {
        AoReceber(e, u, m, c, a);
    };
}

QString TDODaPSPShipay::ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente)
{
    return Host(ambiente == TDODaPixCDAmbiente::ambProducao ? QStringLiteral("Producao") : QStringLiteral("Staging"));
}

void TDODaPSPShipay::LimparDadosEndPoints()
{
    TDODaPSP::LimparDadosEndPoints();
    pixjson::ClearAll(ShipayOrder, ShipayOrderCreated, ShipayOrderDueDate, ShipayOrderError, ShipayOrderInfo,
                      ShipayOrdersList, Wallets);
}

void TDODaPSPShipay::TratarToken(const QString& url)
{
    int code = 0;
    QString answer;
    TransmitirHttp(QStringLiteral("POST"), url, code, answer);
    if (code != 200) ErroHTTP(QStringLiteral("POST"), url);
    LerRespostaToken(answer, true, 4 * 3600);
}

void TDODaPSPShipay::ExecutarAutenticacao()
{
    LimparHTTP();
    const QString url = SemBarra(ObterURLAmbiente(Ambiente())) + QStringLiteral("/pdvauth");
    nlohmann::ordered_json j;
    j["access_key"] = AccessKey.toStdString();
    j["secret_key"] = SecretKey().toStdString();
    j["client_id"] = ClientID().toStdString();
    DefinirCorpo(QByteArray::fromStdString(j.dump()), QStringLiteral("application/json"));
    TratarToken(url);
}

void TDODaPSPShipay::ExecutarRenovacaoToken()
{
    LimparHTTP();
    const QString url = SemBarra(ObterURLAmbiente(Ambiente())) + QStringLiteral("/v2/refresh-token");
    Http.Headers.prepend(QStringLiteral("Authorization:Bearer ") + RefreshToken);
    TratarToken(url);
}

void TDODaPSPShipay::RenovarToken()
{
    if (!ValidadeToken.isValid() || Agora() <= ValidadeToken) return;
    if (RefreshToken.isEmpty()) {
        LogNivel(3, QStringLiteral("Autenticar"));
        ExecutarAutenticacao();
        if (OnDepoisAutenticar) OnDepoisAutenticar(AccessToken, ValidadeToken);
    } else {
        LogNivel(3, QStringLiteral("RenovarToken"));
        ExecutarRenovacaoToken();
    }
}

void TDODaPSPShipay::ObterCarteiras()
{
    Wallets.Clear();
    PrepararHTTP();
    int code = 0;
    QString answer;
    const bool ok = AcessarEndPoint(QStringLiteral("GET"), QStringLiteral("/v1/wallets"), code, answer);
    if (ok && code == 200) {
        Wallets.SetAsJSON(QStringLiteral("{\"wallets\":") + answer + QLatin1Char('}'));
        if (Wallets.Count() == 0)
            DispararExcecao(EDODaPixHttpException(QStringLiteral("Nenhuma Carteira associada a essa conta")),
                            "EDODaPixHttpException");
        return;
    }
    ErroHTTP(QStringLiteral("GET"), SemBarra(ObterURLAmbiente(Ambiente())) + QStringLiteral("/v1/wallets"));
}

QString TDODaPSPShipay::CalcularEndPointPath(const QString& method, const QString& endpoint)
{
    const QString m = method.toUpper();
    if (endpoint == QLatin1String("/cob") ||
        (endpoint == QLatin1String("/pix") && (m == QLatin1String("PUT") || m == QLatin1String("GET"))))
        return URLQueryParams.size() < 2 ? QStringLiteral("/order") : QStringLiteral("/orders/list");
    if (endpoint == QLatin1String("/pix")) return QStringLiteral("/reconciliation/v2/pix-any-bank");
    return endpoint.trimmed();
}

void TDODaPSPShipay::AoAcessar(const QString& endpoint, QString&, QString& method)
{
    const QString m = method.toUpper();
    if (endpoint == QLatin1String("/cob")) {
        if (m == QLatin1String("POST") || m == QLatin1String("PUT"))
            method = QStringLiteral("POST");
        else if (m == QLatin1String("PATCH"))
            method = QStringLiteral("DELETE");
    } else if (endpoint == QLatin1String("/pix") && m == QLatin1String("PUT")) {
        method = QStringLiteral("DELETE");
    }
}

void TDODaPSPShipay::ConfigurarPathParameters(const QString& method, const QString& endpoint)
{
    if (URLPathParams.isEmpty()) return;
    const QString m = method.toUpper();
    if (endpoint == QLatin1String("/pix") && m == QLatin1String("PUT")) {
        URLPathParams = QStringList{URLPathParams.first(), QStringLiteral("refund")};
    } else if (endpoint == QLatin1String("/pix") && m == QLatin1String("GET")) {
        URLPathParams = QStringList{URLPathParams.first()};
    } else if (m != QLatin1String("POST") && m != QLatin1String("PUT")) {
        QStringList novos;
        for (const QString& p : URLPathParams) {
            const qsizetype eq = p.indexOf(QLatin1Char('='));
            const QString nome = eq < 0 ? QString() : p.left(eq);
            if (!nome.isEmpty() && QStringLiteral("revisao").contains(nome)) continue;
            QString v = p;
            if (endpoint == QLatin1String("/cob") && v.size() == 32) v = FormatAsGUID(v);
            if (v != p && NivelLog() >= 2) RegistrarLog(QStringLiteral("Parametro(Path) alterado: ") + p + QStringLiteral(" => ") + v, 1);
            novos << v;
        }
        URLPathParams = novos;
    } else {
        URLPathParams.clear();
    }
}

void TDODaPSPShipay::ConfigurarQueryParameters(const QString&, const QString&)
{
    if (URLQueryParams.isEmpty()) return;
    TDODaQueryParams novos;
    for (const QString& e : URLQueryParams) {
        const qsizetype eq = e.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        const QString nome = e.left(eq).toLower();
        const QString valor = e.mid(eq + 1);
        QString novo;
        if (nome == QLatin1String("inicio") || nome == QLatin1String("fim")) {
            const QDateTime dt = QDateTime::fromString(valor, Qt::ISODateWithMs);
            novo = (nome == QLatin1String("inicio") ? QStringLiteral("start_date=") : QStringLiteral("end_date=")) +
                   (dt.isValid() ? dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) : valor);
        } else if (nome == QLatin1String("paginacao.paginaatual")) {
            novo = QStringLiteral("offset=") + valor;
        } else if (nome == QLatin1String("paginacao.itensporpagina")) {
            novo = QStringLiteral("limit=") + valor;
        } else {
            continue;   // cpf, cnpj, locationPresente, status and any other name are not offered
        }
        RegistrarLog(QStringLiteral("Parametro(Query) alterado: ") + e + QStringLiteral(" => ") + novo, 1);
        novos << novo;
    }
    if (!novos.isEmpty()) URLQueryParams = novos;
}

void TDODaPSPShipay::ConfigurarBody(const QString& method, const QString& endpoint, QString& body)
{
    const QString m = method.toUpper();
    if (endpoint == QLatin1String("/cob")) {
        if (m == QLatin1String("PUT") || m == QLatin1String("POST"))
            body = CobParaOrder(body);
        else if ((m == QLatin1String("DELETE") || m == QLatin1String("PATCH")) &&
                 body.contains(QLatin1String("REMOVIDA_PELO_USUARIO_RECEBEDOR")))
            body.clear();
    } else if (endpoint == QLatin1String("/pix") && (m == QLatin1String("PUT") || m == QLatin1String("DELETE"))) {
        TDODaJSONObject j = TDODaJSONObject::object();
        pixjson::AddNumber(j, "amount", EndPointPix.DevolucaoSolicitada.valor);
        body = pixjson::ToJSON(j);
    }
}

QString TDODaPSPShipay::CobParaOrder(const QString& body)
{
    ShipayOrder.Clear();
    TDODaPIXCobSolicitada cob;
    cob.SetAsJSON(body);
    ShipayOrder.buyer.name = cob.devedor.nome();
    ShipayOrder.buyer.Setcpf_cnpj(cob.devedor.cnpj().isEmpty() ? cob.devedor.cpf() : cob.devedor.cnpj());
    ShipayOrder.total = cob.valor.original;
    ShipayOrder.pix_dict_key = cob.chave();
    if (const TDODaPIXInfoAdicional* i = cob.infoAdicionais.Find(QStringLiteral("order_ref"))) ShipayOrder.order_ref = i->valor();
    if (const TDODaPIXInfoAdicional* i = cob.infoAdicionais.Find(QStringLiteral("wallet"))) ShipayOrder.Setwallet(i->valor());
    for (int n = 1;; ++n) {
        const TDODaPIXInfoAdicional* i = cob.infoAdicionais.Find(QStringLiteral("item_") + QString::number(n));
        if (i == nullptr) break;
        QMap<QString, QString> campos;
        for (const QString& linha : i->valor().split(QRegularExpression(QStringLiteral("[\r\n;]+")), Qt::SkipEmptyParts)) {
            const qsizetype eq = linha.indexOf(QLatin1Char('='));
            if (eq > 0) campos.insert(linha.left(eq).trimmed(), linha.mid(eq + 1).trimmed());
        }
        TShipayItem& item = ShipayOrder.items.New();
        item.ean = campos.value(QStringLiteral("ean"));
        item.item_title = campos.value(QStringLiteral("item_title"));
        bool ok = false;
        const int q = campos.value(QStringLiteral("quantity")).toInt(&ok);
        item.quantity = ok ? q : 1;
        item.sku = campos.value(QStringLiteral("sku"));
        item.unit_price = PixTextToAmount(campos.value(QStringLiteral("unit_price")));
    }
    if (QuandoEnviarOrder) QuandoEnviarOrder(ShipayOrder);
    if (ShipayOrder.order_ref.trimmed().isEmpty())
        DispararExcecao(EDODaPixException(QStringLiteral("\"order_ref\" ou \"txid\" não informado")), "EDODaPixException");
    if (!ShipayOrder.order_ref.toLower().contains(Sufixo)) ShipayOrder.order_ref += Sufixo;
    if (ShipayOrder.wallet().isEmpty()) {
        if (Wallets.Count() == 0) {
            ObterCarteiras();
            LimparHTTP();
        }
        if (Wallets.Count() == 1) {
            ShipayOrder.Setwallet(Wallets.Items(0).wallet);
        } else if (Wallets.Count() > 1) {
            QString escolhida = Wallets.Items(0).wallet;
            for (int i = 0; i < Wallets.Count(); ++i)
                if (Wallets.Items(i).wallet == QLatin1String("pix")) {
                    escolhida = Wallets.Items(i).wallet;
                    break;
                }
            ShipayOrder.Setwallet(escolhida);
        }
    }
    if (ShipayOrder.items.Count() == 0) {
        TShipayItem& item = ShipayOrder.items.New();
        item.sku = QStringLiteral("00001");
        item.ean = EAN13(QStringLiteral("2") + item.sku + QStringLiteral("000000"));
        item.item_title = QStringLiteral("Item Vendido");
        item.quantity = 1;
        item.unit_price = ShipayOrder.total;
    }
    return ShipayOrder.AsJSON();
}

void TDODaPSPShipay::AoReceber(const QString& endpoint, const QString& url, const QString& method, int& code,
                               QString& answer)
{
    const QString m = method.toUpper();
    const bool lista = url.contains(QLatin1String("/orders/list"));
    if (endpoint == QLatin1String("/cob")) {
        if (m == QLatin1String("POST") && (code == 200 || code == 201)) {
            answer = CobGeradaDaOrder(answer);
            code = 201;
        } else if (m == QLatin1String("DELETE") && code == 200) {
            answer = CobGeradaDaOrder(answer);
        } else if (m == QLatin1String("GET") && !lista) {
            if (code == 400) {
                // A due-date order lives under "/orderv".
                EndPointCob.Clear();
                PrepararHTTP();
                ConfigurarAutenticacao(method, endpoint);   // the resend needs the token too
                QString novaUrl = url;
                novaUrl.replace(QLatin1String("/order"), QLatin1String("/orderv"));
                TransmitirHttp(QStringLiteral("GET"), novaUrl, code, answer);
            }
            if (code == 200) answer = CobCompletaDaOrder(answer);
        } else if (m == QLatin1String("GET") && lista && code == 200) {
            answer = CobsDaLista(answer);
        }
    } else if (endpoint == QLatin1String("/pix")) {
        if (m == QLatin1String("GET") && !lista && code == 200)
            answer = PixDaOrder(answer);
        else if (m == QLatin1String("GET") && lista && code == 200)
            answer = PixsDaLista(answer);
        else if (m == QLatin1String("DELETE") && code == 200) {
            answer = DevolucaoDaOrder(answer);
            code = 201;
        }
    }
}

QString TDODaPSPShipay::CobGeradaDaOrder(const QString& answer)
{
    ShipayOrderCreated.SetAsJSON(answer);
    TDODaPIXCobGerada cob;
    cob.SetPadraoBacen(false);
    Calendario(cob.calendario, Agora(), ShipayOrderCreated.expiration_date);
    cob.Settxid(TxIdDaOrder(ShipayOrderCreated.order_id));
    cob.status = StatusCob(ShipayOrderCreated.status);
    cob.pixCopiaECola = ShipayOrderCreated.qr_code_text;
    if (ValidateKey(ShipayOrderCreated.pix_dict_key).isEmpty()) cob.Setchave(ShipayOrderCreated.pix_dict_key);
    Info(cob.infoAdicionais, QStringLiteral("order_id"), ShipayOrderCreated.order_id);
    Info(cob.infoAdicionais, QStringLiteral("wallet"), ShipayOrderCreated.wallet);
    if (ShipayOrderCreated.wallet == QLatin1String("pix")) {
        Info(cob.infoAdicionais, QStringLiteral("pix_psp"), ShipayOrderCreated.pix_psp);
        TDODaPIXQRCodeDinamico qr;
        qr.IgnoreErrors = true;
        try {
            qr.SetEMVText(ShipayOrderCreated.qr_code_text);
            cob.location = qr.URL();
            cob.loc.location = qr.URL();
            cob.loc.tipoCob = TDODaPIXChargeKind::ckCob;
        } catch (const EDODaPixException&) {
            cob.location.clear();   // no readable code: the charge has no location
        }
    }
    cob.devedor.Setnome(ShipayOrder.buyer.name);
    const QString doc = ShipayOrder.buyer.cpf_cnpj();
    if (!doc.isEmpty()) {
        if (doc.size() < 12)
            cob.devedor.Setcpf(doc);
        else
            cob.devedor.Setcnpj(doc);
    }
    cob.valor.original = ShipayOrder.total;
    Info(cob.infoAdicionais, QStringLiteral("order_ref"), ShipayOrder.order_ref);
    return cob.AsJSON();
}

QString TDODaPSPShipay::CobCompletaDaOrder(const QString& answer)
{
    ShipayOrderInfo.SetAsJSON(answer);
    const TShipayOrderInfo& o = ShipayOrderInfo;
    TDODaPIXCobCompleta cob;
    cob.SetPadraoBacen(false);
    Calendario(cob.calendario, o.created_at, o.expiration_date);
    cob.valor.original = o.total_order;
    cob.Settxid(TxIdDaOrder(o.order_id));
    cob.status = StatusCob(o.status);
    Info(cob.infoAdicionais, QStringLiteral("order_id"), o.order_id);
    Info(cob.infoAdicionais, QStringLiteral("wallet"), o.wallet);
    if (!o.wallet_payment_id.isEmpty()) Info(cob.infoAdicionais, QStringLiteral("wallet_payment_id"), o.wallet_payment_id);
    if (o.wallet == QLatin1String("pix")) Info(cob.infoAdicionais, QStringLiteral("pix_psp"), o.pix_psp);
    if (!o.wallet_payment_id.isEmpty()) {
        TDODaPIX& p = cob.pix.New();
        p.SetendToEndId(o.wallet_payment_id);
        p.Settxid(TxIdDaOrder(o.order_id));
        p.componentesValor.original.valor = o.total_order;
        p.valor = o.paid_amount;
        p.horario = o.payment_date;
    }
    return cob.AsJSON();
}

QString TDODaPSPShipay::CobsDaLista(const QString& answer)
{
    ShipayOrdersList.SetAsJSON(answer);
    TDODaPIXCobsConsultadas cobs;
    for (int i = 0; i < ShipayOrdersList.data.Count(); ++i) {
        const TShipayOrderData& o = ShipayOrdersList.data.Items(i);
        TDODaPIXCobCompleta& c = cobs.cobs.New();
        Calendario(c.calendario, o.order_created_at, o.order_expiration_date);
        c.valor.original = o.total_order;
        c.Settxid(TxIdDaOrder(o.order_id));
        c.status = StatusCob(o.status);
        Info(c.infoAdicionais, QStringLiteral("order_id"), o.order_id);
        if (!o.wallet_payment_id.isEmpty()) Info(c.infoAdicionais, QStringLiteral("wallet_payment_id"), o.wallet_payment_id);
    }
    return cobs.AsJSON();
}

QString TDODaPSPShipay::PixDaOrder(const QString& answer)
{
    ShipayOrderInfo.SetAsJSON(answer);
    const TShipayOrderInfo& o = ShipayOrderInfo;
    TDODaPIX p;
    p.SetPadraoBacen(false);
    p.SetendToEndId(o.wallet_payment_id);
    p.Settxid(TxIdDaOrder(o.order_id));
    p.valor = o.paid_amount;
    if (o.status == TShipayOrderStatus::spsRefunded || o.status == TShipayOrderStatus::spsPartialRefunded) {
        TDODaPIXDevolucao& d = p.devolucoes.New();
        d.Setid(TxIdDaOrder(o.order_id));
        d.status = StatusDevolucao(o.status);
        d.Setmotivo(o.message);
    }
    return p.AsJSON();
}

QString TDODaPSPShipay::PixsDaLista(const QString& answer)
{
    ShipayOrdersList.SetAsJSON(answer);
    TDODaPIXConsultados lista;
    for (int i = 0; i < ShipayOrdersList.data.Count(); ++i) {
        const TShipayOrderData& o = ShipayOrdersList.data.Items(i);
        TDODaPIX& p = lista.pix.New();
        p.SetendToEndId(o.wallet_payment_id);
        p.Settxid(TxIdDaOrder(o.order_id));
        p.valor = o.total_order;
        p.horario = o.order_payment_date;
        p.SetinfoPagador(o.customer_name);
    }
    return lista.AsJSON();
}

QString TDODaPSPShipay::DevolucaoDaOrder(const QString& answer)
{
    ShipayOrderInfo.SetAsJSON(answer);
    if (!URLPathParams.isEmpty() && URLPathParams.first().trimmed() != ShipayOrderInfo.order_id)
        DispararExcecao(EDODaPixException(QStringLiteral("order_id diferente do informado")), "EDODaPixException");
    TDODaPIXDevolucao d;
    d.SetPadraoBacen(false);
    d.Setid(TxIdDaOrder(ShipayOrderInfo.order_id));
    d.status = StatusDevolucao(ShipayOrderInfo.status);
    d.Setmotivo(ShipayOrderInfo.message);
    return d.AsJSON();
}

void TDODaPSPShipay::TratarRetornoComErro(int code, const QString& answer, TDODaPIXProblema& problema)
{
    if (!answer.contains(QLatin1String("\"message\""))) {
        TDODaPSP::TratarRetornoComErro(code, answer, problema);
        return;
    }
    if (code == 401) Autenticado = false;
    problema.Clear();
    try {
        ShipayOrderError.SetAsJSON(answer);
        problema.status = ShipayOrderError.code;
        problema.detail = ShipayOrderError.message;
    } catch (const EDODaPixException&) {
        problema.Clear();   // unreadable: the HTTP answer fills the problem
    }
    if (problema.detail.isEmpty()) AtribuirErroHTTPProblema(problema);
}

} // namespace doda
