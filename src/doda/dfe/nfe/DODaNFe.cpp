#include "doda/dfe/nfe/DODaNFe.h"

#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/nfe/DODaDFeDANFeReport.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"
#include "doda/dfe/nfe/DODaNFeWebServices.h"

#include <QCryptographicHash>

#include <cmath>

namespace doda {

namespace {
const QString kNamespace = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

QString Versao2(double v) { return QString::number(v, 'f', 2); }

QString Valor2(const platform::Currency& c) { return QString::number(c.toDouble(), 'f', 2); }

QString Sha1Hex(const QString& texto)
{
    return QString::fromLatin1(QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Sha1).toHex().toUpper());
}

QString AsciiToHex(const QString& texto) { return QString::fromLatin1(texto.toLatin1().toHex()).toUpper(); }
} // namespace

TDODaNFe::TDODaNFe()
{
    Configuracoes(); // the NF-e settings exist from the start
    Documentos = std::make_unique<TNotasFiscais>(this);
    Correcao = std::make_unique<TCartaCorrecao>();
    LoteEventos = std::make_unique<TEventoNFe>();
    PedidoInutilizacao = std::make_unique<TinutNFe>();
    Servicos = std::make_unique<TWebServices>(this);
}

TDODaNFe::~TDODaNFe()
{
    SetDANFE(nullptr);
    Servicos.reset();
    Documentos.reset();
}

std::unique_ptr<TConfiguracoes> TDODaNFe::CriarConfiguracoes() { return std::make_unique<TConfiguracoesNFe>(this); }

QString TDODaNFe::NomeSchemaDoServico(const QString& servico) const
{
    bool ok = false;
    const TLayOut layout = NomeServicoToLayOut(ok, servico);
    if (!ok)
        return {};
    const TSchemaNFe schema = LayOutToSchema(layout);
    return schema == TSchemaNFe::schErro ? QString() : SchemaNFeToStr(schema);
}

QString TDODaNFe::NomeModeloDFe() const
{
    return const_cast<TDODaNFe*>(this)->Configuracoes().Geral().ModeloDF() == TdfeModeloDF::moNFCe ? QStringLiteral("NFCe")
                                                                                                   : QStringLiteral("NFe");
}

QString TDODaNFe::UriNamespace() const { return kNamespace; }

void TDODaNFe::CarregarIniServicos(bool apenasSeNaoCarregado)
{
    if (!apenasSeNaoCarregado)
        FEnderecosQRCode.clear();
    TDODaDFe::CarregarIniServicos(apenasSeNaoCarregado);
}

QString TDODaNFe::EnderecoQRCode(const QString& secao, int cUF, TDODaTipoAmbiente ambiente, double versao)
{
    const int chave = ((secao == QLatin1String("NFe") ? 1000 : 2000) + cUF) * 100 + static_cast<int>(ambiente) * 10 +
                      static_cast<int>(versao);
    const auto it = FEnderecosQRCode.constFind(chave);
    if (it != FEnderecosQRCode.cend())
        return *it;
    const QString url = ObterURLServico(secao, CodigoUFparaUF(cUF), ambiente, QStringLiteral("URL-QRCode"), versao);
    FEnderecosQRCode.insert(chave, url);
    return url;
}

void TDODaNFe::SetStatus(int valor)
{
    if (valor == FStatus)
        return;
    FStatus = valor;
    if (OnStatusChange)
        OnStatusChange();
}

// ---- operations ----------------------------------------------------------------------------------

void TDODaNFe::SetDANFE(TDODaDFeDANFeReport* valor)
{
    if (valor == FDANFE)
        return;
    TDODaDFeDANFeReport* antigo = FDANFE;
    FDANFE = valor;
    if (antigo && antigo->DODaNFe() == this)
        antigo->SetDODaNFe(nullptr);
    if (valor && valor->DODaNFe() != this)
        valor->SetDODaNFe(this);
}

bool TDODaNFe::Enviar(const QString& lote, bool imprimir, bool sincrono, bool zipado)
{
    Servicos->Recepcao->Limpar();
    Servicos->RetRecepcao->Limpar();
    const int n = Documentos->Count();
    if (n <= 0) {
        GerarExcecao(QStringLiteral("ERRO: Nenhuma NF-e adicionada ao Lote"));
        return false; // handled: nothing to send
    }
    if (n > 50) {
        GerarExcecao(QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: ") +
                     QString::number(n));
        return false;
    }
    Documentos->AssinarTodas();
    Documentos->ValidarTodas();
    const bool resultado = Servicos->Envia(lote, sincrono, zipado);
    if (imprimir && FDANFE) {
        for (int i = 0; i < Documentos->Count(); ++i) {
            NotaFiscal* nf = Documentos->GetItem(i);
            if (nf->Confirmada())
                FDANFE->ImprimirDANFE(nf->NFe.get());
        }
    }
    return resultado;
}

bool TDODaNFe::Enviar(qint64 lote, bool imprimir, bool sincrono, bool zipado)
{
    return Enviar(QString::number(lote), imprimir, sincrono, zipado);
}

bool TDODaNFe::TransmitirEventos(qint64 idLote)
{
    TInfEventoCollection& eventos = *LoteEventos->Evento;
    if (eventos.Count() == 0) {
        GerarExcecao(QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
        return false;
    }
    if (eventos.Count() > 20) {
        GerarExcecao(QStringLiteral("ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: ") +
                     QString::number(eventos.Count()));
        return false;
    }
    TNFeEnvEvento& ws = *Servicos->EnvEvento;
    ws.idLote = idLote;
    bool falhou = false;
    for (int i = 0; i < eventos.Count(); ++i) {
        TInfEvento& ev = *eventos.GetItem(i)->InfEvento;
        if (ev.nSeqEvento == 0)
            ev.nSeqEvento = 1;
        ev.tpAmb = Configuracoes().WebServices().Ambiente;
        if (Documentos->Count() == 0)
            continue;
        NotaFiscal* doc = nullptr;
        const QString chave = ChaveSemPrefixo(ev.chNFe);
        if (!chave.isEmpty()) {
            for (int d = 0; d < Documentos->Count() && !doc; ++d)
                if (Documentos->GetItem(d)->NumID() == chave)
                    doc = Documentos->GetItem(d);
            if (!doc) {
                GerarExcecao(QStringLiteral("Não existe NFe com a chave [") + chave + QStringLiteral("] carregada"));
                falhou = true; // handled: this event has no document
                continue;
            }
        } else {
            doc = Documentos->GetItem(0);
        }
        if (ev.CNPJ.trimmed().isEmpty())
            ev.CNPJ = doc->NFe->emit->CNPJCPF;
        if (ev.chNFe.isEmpty())
            ev.chNFe = doc->NumID();
        if (ev.detEvento->nProt.trimmed().isEmpty() &&
            (ev.tpEvento == TDODaTipoEvento::teCancelamento || ev.tpEvento == TDODaTipoEvento::teCancSubst)) {
            ev.detEvento->nProt = doc->NFe->protNFe->nProt;
            if (ev.detEvento->nProt.trimmed().isEmpty()) {
                TNFeConsulta& c = *Servicos->Consulta;
                c.SetNFeChave(ev.chNFe);
                if (!c.ExecutarChamada()) {
                    GerarExcecao(c.Mensagem);
                    falhou = true;
                    continue;
                }
                ev.detEvento->nProt = c.Protocolo;
            }
        }
    }
    if (falhou)
        return false; // a handled error never becomes a sent batch
    const bool ok = ws.ExecutarChamada();
    if (!ok)
        GerarExcecao(ws.Mensagem);
    return ok;
}

bool TDODaNFe::Consultar(const QString& chave, bool extrairEventos)
{
    if (Documentos->Count() == 0 && chave.isEmpty()) {
        GerarExcecao(QStringLiteral("ERRO: Nenhuma Nota Fiscal Eletrônica ou Chave Informada!"));
        return false;
    }
    TNFeConsulta& c = *Servicos->Consulta;
    auto consultar = [&](const QString& k) {
        c.SetNFeChave(k);
        c.ExtrairEventos = extrairEventos;
        return c.ExecutarChamada();
    };
    bool ok = true;
    if (!chave.isEmpty()) {
        Documentos->Clear();
        ok = consultar(chave);
    } else {
        for (int i = 0; i < Documentos->Count(); ++i)
            ok = consultar(Documentos->GetItem(i)->NumID()) && ok;
    }
    return ok;
}

bool TDODaNFe::InutilizarNumeracao(const QString& CNPJ, const QString& justificativa, int ano, int serie,
                                   int numeroInicial, int numeroFinal)
{
    return Servicos->Inutiliza(CNPJ, justificativa, ano, Configuracoes().Geral().ModeloDFCodigo(), serie, numeroInicial,
                               numeroFinal);
}

bool TDODaNFe::AdministrarCSC(const QString& raizCNPJ, TdfeIndOperacao indOperacao, int idCSC, const QString& codigoCSC)
{
    TAdministrarCSCNFCe& ws = *Servicos->AdministrarCSCNFCe;
    ws.RaizCNPJ = raizCNPJ;
    ws.IndOperacao = indOperacao;
    ws.IdCSC = idCSC;
    ws.CodigoCSC = codigoCSC;
    const bool ok = ws.ExecutarChamada();
    if (!ok)
        GerarExcecao(ws.Mensagem);
    return ok;
}

bool TDODaNFe::ConsultarDistribuicao(int cUFAutor, const QString& CNPJCPF, const QString& ultNSU, const QString& NSU,
                                     const QString& chave)
{
    TDistribuicaoDFe& ws = *Servicos->DistribuicaoDFe;
    ws.cUFAutor = cUFAutor;
    ws.CNPJCPF = CNPJCPF;
    ws.ultNSU = ultNSU;
    ws.NSU = NSU;
    ws.chNFe = chave;
    const bool ok = ws.ExecutarChamada();
    if (!ok)
        GerarExcecao(ws.Mensagem);
    return ok;
}

bool TDODaNFe::ConsultarDistribuicaoPorUltNSU(int cUFAutor, const QString& CNPJCPF, const QString& ultNSU)
{
    return ConsultarDistribuicao(cUFAutor, CNPJCPF, ultNSU, QString(), QString());
}

bool TDODaNFe::ConsultarDistribuicaoPorNSU(int cUFAutor, const QString& CNPJCPF, const QString& NSU)
{
    return ConsultarDistribuicao(cUFAutor, CNPJCPF, QString(), NSU, QString());
}

bool TDODaNFe::ConsultarDistribuicaoPorChave(int cUFAutor, const QString& CNPJCPF, const QString& chave)
{
    return ConsultarDistribuicao(cUFAutor, CNPJCPF, QString(), QString(), chave);
}

// ---- QR code, consultation address, contingency key ----------------------------------------------

bool TDODaNFe::UsarLayoutAutorizacao(TdfeVersaoDF versao, TdfeModeloDF modelo, int cUF)
{
    if (versao >= TdfeVersaoDF::ve400)
        return true;
    if (versao == TdfeVersaoDF::ve310)
        return !(modelo == TdfeModeloDF::moNFCe && cUF == 13);
    return false;
}

TdfeVersaoQrCode TDODaNFe::VersaoQRCodeEfetiva(TdfeVersaoQrCode configurada, TdfeVersaoDF versao)
{
    if (versao <= TdfeVersaoDF::ve310)
        return TdfeVersaoQrCode::veqr000;
    if (configurada == TdfeVersaoQrCode::veqr000 || configurada == TdfeVersaoQrCode::veqr100)
        return TdfeVersaoQrCode::veqr100;
    return configurada;
}

QString TDODaNFe::MontarQRCode(const TNFe& nfe)
{
    const TIde& ide = *nfe.ide;
    TdfeVersaoQrCode versaoQR = TdfeVersaoQrCode::veqr300;
    if (ide.mod != 55) {
        bool ok = false;
        TdfeVersaoDF versaoDF = DblToVersaoDF(ok, nfe.infNFe->versao);
        if (!ok) versaoDF = Configuracoes().Geral().VersaoDF();
        versaoQR = VersaoQRCodeEfetiva(Configuracoes().Geral().VersaoQRCode, versaoDF);
        if (versaoQR != TdfeVersaoQrCode::veqr200 && versaoQR != TdfeVersaoQrCode::veqr300)
            versaoQR = TdfeVersaoQrCode::veqr100;
    }
    const double numeroQR = versaoQR == TdfeVersaoQrCode::veqr300 ? 3 : versaoQR == TdfeVersaoQrCode::veqr200 ? 2 : 1;

    const QString chave = ChaveSemPrefixo(nfe.infNFe->Id);
    const QString secao = ide.mod == 55 ? QStringLiteral("NFe") : QStringLiteral("NFCe");
    const QString base = EnderecoQRCode(secao, ide.cUF, ide.tpAmb, numeroQR);
    const QString amb = TipoAmbienteToStr(ide.tpAmb);
    const bool offline = TipoEmissaoDaChave(chave) == 9;
    const bool online2 = versaoQR == TdfeVersaoQrCode::veqr200 && !offline;
    const QString valor = online2 ? QString() : Valor2(nfe.total->ICMSTot->vNF);
    const QString dia = online2 ? QString() : QString::number(ide.dEmi.date().day()).rightJustified(2, u'0');
    QString digest = online2 ? QString() : AsciiToHex(nfe.Signature->DigestValue);
    const QString idDest = online2 ? QString()
                           : !nfe.dest->idEstrangeiro.isEmpty() ? nfe.dest->idEstrangeiro
                                                                : OnlyCPFCNPJAlphaNum(nfe.dest->CNPJCPF).trimmed();

    auto exigirCSC = [this]() -> std::pair<QString, int> {
        // Without the contributor's security code the authority refuses the hash: no substitute.
        const QString csc = Configuracoes().Geral().CSC();
        bool ok = false;
        const int id = Configuracoes().Geral().IdCSC().toInt(&ok);
        if (csc.isEmpty() || !ok || id <= 0)
            throw EDODaNFeException(QStringLiteral("CSC e IdCSC não informados: configure o Código de Segurança do "
                                                   "Contribuinte (CSC) e o seu identificador para gerar o QR-Code da NFC-e"));
        return {csc, id};
    };

    if (versaoQR == TdfeVersaoQrCode::veqr300) {
        QString p = chave + QStringLiteral("|3|") + amb;
        if (offline) {
            const QString doc = OnlyCPFCNPJAlphaNum(nfe.dest->CNPJCPF);
            QString tipo;
            if (doc.size() == 14) tipo = QStringLiteral("1");
            else if (doc.size() == 11) tipo = QStringLiteral("2");
            else if (!nfe.dest->idEstrangeiro.isEmpty()) tipo = QStringLiteral("3");
            p += u'|' + dia + u'|' + valor + u'|' + tipo + u'|' + idDest;
            const QString assinatura = SSL().CalcHash(p.toUtf8(), platform::TSSLDgst::dgstSHA1,
                                                      platform::TSSLTipoSaida::tsBase64, true);
            p += u'|' + assinatura;
        }
        return base + (base.contains(QLatin1String("?p=")) ? QString() : QStringLiteral("?p=")) + p;
    }

    const auto [csc, idToken] = exigirCSC();
    if (versaoQR == TdfeVersaoQrCode::veqr200) {
        if (ide.cUF == 35 || ide.cUF == 41 || ide.cUF == 50)
            digest = digest.toLower();
        const QString token = QString::number(idToken);
        QString p = chave + QStringLiteral("|2|") + amb + u'|';
        if (offline)
            p += dia + u'|' + valor + u'|' + digest + u'|';
        const QString hash = Sha1Hex(p + token + csc);
        return base + (base.contains(QLatin1String("?p=")) ? QString() : QStringLiteral("?p=")) + p + token + u'|' + hash;
    }

    // Version 1: query-string form.
    QString emissao = AsciiToHex(ide.dEmi.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
                                 GetUTC(CodigoUFparaUF(ide.cUF), ide.dEmi));
    if (ide.cUF == 35 || ide.cUF == 41 || ide.cUF == 50) {
        emissao = emissao.toLower();
        digest = digest.toLower();
    }
    const QString token = QString::number(idToken).rightJustified(6, u'0');
    QString p = QStringLiteral("chNFe=") + chave + QStringLiteral("&nVersao=100&tpAmb=") + amb;
    if (!idDest.isEmpty())
        p += QStringLiteral("&cDest=") + idDest;
    p += QStringLiteral("&dhEmi=") + emissao + QStringLiteral("&vNF=") + valor + QStringLiteral("&vICMS=") +
         Valor2(nfe.total->ICMSTot->vICMS) + QStringLiteral("&digVal=") + digest + QStringLiteral("&cIdToken=");
    const QString hash = Sha1Hex(p + token + csc);
    return base + (base.contains(u'?') ? QStringLiteral("&") : QStringLiteral("?")) + p + token +
           QStringLiteral("&cHashQRCode=") + hash;
}

QString TDODaNFe::URLConsultaPorChave(int cUF, TDODaTipoAmbiente ambiente, double versao)
{
    bool ok = false;
    TdfeVersaoDF versaoDF = DblToVersaoDF(ok, versao);
    if (!ok) versaoDF = Configuracoes().Geral().VersaoDF();
    const TdfeVersaoQrCode qr = VersaoQRCodeEfetiva(Configuracoes().Geral().VersaoQRCode, versaoDF);
    const double numero = VersaoQrCodeToDbl(qr);
    if (Configuracoes().Geral().ModeloDF() == TdfeModeloDF::moNFCe)
        return ObterURLServico(QStringLiteral("NFCe"), CodigoUFparaUF(cUF), ambiente, QStringLiteral("URL-ConsultaNFCe"),
                               numero);
    return ObterURLServico(QStringLiteral("NFe"), CodigoUFparaUF(cUF), ambiente, QStringLiteral("URL-ConsultaNFe"), numero);
}

bool TDODaNFe::CalcularDigitoContingencia(const QString& base, int& digito)
{
    static const QString pesos = QStringLiteral("43298765432987654329876543298765432");
    QString b = base;
    while (!b.isEmpty() && b.at(0).isLetter())
        b.remove(0, 1);
    digito = 0;
    if (b.size() != 35)
        return false;
    int soma = 0;
    for (int i = 0; i < 35; ++i) {
        if (!b.at(i).isDigit())
            return false;
        soma += b.at(i).digitValue() * pesos.at(i).digitValue();
    }
    const int resto = soma % 11;
    digito = resto <= 1 ? 0 : 11 - resto;
    return true;
}

QString TDODaNFe::GerarChaveContingencia(const TNFe& nfe)
{
    const TIde& ide = *nfe.ide;
    const bool exterior = nfe.dest->enderDest->UF == QStringLiteral("EX");
    QString uf = QStringLiteral("99");
    if (!exterior) {
        const int cMun = ide.tpNF == TTipoNFe::tnSaida ? nfe.dest->enderDest->cMun : nfe.emit->enderEmit->cMun;
        uf = QString::number(cMun).left(2);
    }
    QString emissao = QStringLiteral("0");
    switch (ide.tpEmis) {
    case TDODaTipoEmissao::teContingencia:
    case TDODaTipoEmissao::teFSDA:
    case TDODaTipoEmissao::teSVCAN:
    case TDODaTipoEmissao::teSVCRS: emissao = TipoEmissaoToStr(ide.tpEmis); break;
    default: break;
    }
    const QString parte = exterior ? QString(14, u'0') : Poem_Zeros(nfe.dest->CNPJCPF.trimmed(), 14);
    const qint64 centavos = static_cast<qint64>(std::nearbyint(nfe.total->ICMSTot->vNF.toDouble() * 100.0));
    const QString valor = QString::number(centavos).rightJustified(14, u'0');
    const QString icms = nfe.total->ICMSTot->vICMS.raw() != 0 ? QStringLiteral("1") : QStringLiteral("2");
    const QString st = nfe.total->ICMSTot->vST.raw() != 0 ? QStringLiteral("1") : QStringLiteral("2");
    const QString dia = QString::number(ide.dEmi.date().day()).rightJustified(2, u'0');
    const QString base = uf + emissao + parte + valor + icms + st + dia;
    int digito = 0;
    if (!CalcularDigitoContingencia(base, digito))
        throw EDODaNFeException(QStringLiteral("Chave de contingência inválida: ") + base);
    return base + QString::number(digito);
}

// ---- service lookups ---------------------------------------------------------------------------------

void TDODaNFe::ObterServicoDoLayout(TLayOut layout, double& versao, QString& url, QString& wsdl, QString& soapAction)
{
    TConfiguracoesNFe& c = Configuracoes();
    QString uf = c.WebServices().UF();
    if (c.Geral().FormaEmissao == TDODaTipoEmissao::teSVCAN) uf = QStringLiteral("SVC-AN");
    else if (c.Geral().FormaEmissao == TDODaTipoEmissao::teSVCRS) uf = QStringLiteral("SVC-RS");
    versao = VersaoDFToDbl(c.Geral().VersaoDF());
    url.clear();
    wsdl.clear();
    soapAction.clear();
    BuscarURLServico(NomeModeloDFe(), uf, c.WebServices().Ambiente, LayOutToNomeServico(layout), versao, url, wsdl,
                     soapAction);
}

QString TDODaNFe::VersaoServicoTexto(TLayOut layout)
{
    TConfiguracoesNFe& c = Configuracoes();
    return Versao2(ObterVersaoServico(NomeModeloDFe(), c.WebServices().UF(), c.WebServices().Ambiente,
                                      LayOutToNomeServico(layout), VersaoDFToDbl(c.Geral().VersaoDF())));
}

QString TDODaNFe::ArquivoSchemaDoLayout(TLayOut layout, double versao)
{
    const QString nome = NomeSchemaDoServico(LayOutToNomeServico(layout));
    if (nome.isEmpty())
        return {};
    double v = versao;
    QString arquivo;
    AcharArquivoSchema(nome, v, arquivo);
    return arquivo;
}

QString TDODaNFe::ArquivoSchemaEvento(TSchemaNFe schema, double versao)
{
    if (versao == 0)
        return {};
    return PathWithDelim(Configuracoes().Arquivos().PathSchemas()) + SchemaEventoToStr(schema) +
           (schema == TSchemaNFe::schEnvEPEC ? NomeModeloDFe() : QString()) + QStringLiteral("_v") + Versao2(versao) +
           QStringLiteral(".xsd");
}

} // namespace doda
