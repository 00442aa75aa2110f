#include "doda/dfe/cte/DODaCTeComponente.h"

#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaDFeEmail.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/cte/DODaCTeConhecimentos.h"
#include "doda/dfe/cte/DODaCTeDACTEClass.h"
#include "doda/dfe/cte/DODaCTeEnvEvento.h"
#include "doda/dfe/cte/DODaCTeInut.h"
#include "doda/dfe/cte/DODaCTeWebServices.h"

namespace doda::cte {

namespace {

const QString kCTeComponenteNamespace = QStringLiteral("http://www.portalfiscal.inf.br/cte");

QString CTeComponenteVersao(double v) { return QString::number(v, 'f', 2); }

// Left-padded with zeros to 14; a longer text keeps its first 14 characters.
QString CTeComponente14(const QString& texto) { return texto.rightJustified(14, QLatin1Char('0'), true); }

} // namespace

TDODaCTe::TDODaCTe()
{
    Configuracoes(); // the CT-e settings exist from the start
    Conhecimentos = std::make_unique<TConhecimentos>(this);
    EventoCTe = std::make_unique<TEventoCTe>();
    InutCTe = std::make_unique<TinutCTe>();
    WebServices = std::make_unique<TWebServices>(this);
}

TDODaCTe::~TDODaCTe()
{
    SetDACTE(nullptr);
    Conhecimentos.reset();
    EventoCTe.reset();
    InutCTe.reset();
    WebServices.reset();
}

std::unique_ptr<TConfiguracoes> TDODaCTe::CriarConfiguracoes() { return std::make_unique<TConfiguracoesCTe>(this); }

QString TDODaCTe::NomeSchemaDoServico(const QString& servico) const
{
    bool ok = false;
    const TLayOutCTe layout = ServicoToLayOut(ok, servico);
    if (!ok) return QString();
    return SchemaCTeToStr(LayOutToSchema(layout));
}

QString TDODaCTe::NomeModeloDFe() const
{
    return ModeloCTeToPrefixo(const_cast<TDODaCTe*>(this)->Configuracoes().Geral().ModeloDF());
}

QString TDODaCTe::UriNamespace() const { return kCTeComponenteNamespace; }

void TDODaCTe::SetStatus(TStatusCTe valor)
{
    if (valor == FStatus) return;
    FStatus = valor;
    if (OnStatusChange) OnStatusChange();
}

void TDODaCTe::SetDACTE(TDODaCTeDACTEClass* valor)
{
    if (valor == FDACTE) return;
    TDODaCTeDACTEClass* antigo = FDACTE;
    FDACTE = valor;
    if (antigo && antigo->DODaCTe() == this) antigo->SetDODaCTeVinculo(nullptr);
    if (valor) {
        if (valor->DODaCTe() && valor->DODaCTe() != this) valor->DODaCTe()->SetDACTE(nullptr);
        valor->SetDODaCTeVinculo(this);
    }
}

// Service lookups ---------------------------------------------------------------------------------

QString TDODaCTe::UFDeAutorizacao()
{
    TConfiguracoesCTe& c = Configuracoes();
    switch (c.Geral().FormaEmissao) {
    case TDODaTipoEmissao::teSVCAN: return QStringLiteral("SVC-AN");
    case TDODaTipoEmissao::teSVCRS: return QStringLiteral("SVC-RS");
    case TDODaTipoEmissao::teSVCSP: return QStringLiteral("SVC-SP");
    case TDODaTipoEmissao::teDPEC: {
        static const QList<int> svcsp = {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 27, 28, 29,
                                         31, 32, 33, 41, 42, 43, 52, 53};
        static const QList<int> svcrs = {26, 35, 50, 51};
        const int codigo = c.WebServices().UFCodigo();
        if (svcsp.contains(codigo)) return QStringLiteral("SVC-SP");
        if (svcrs.contains(codigo)) return QStringLiteral("SVC-RS");
        return QString();
    }
    default: return c.WebServices().UF();
    }
}

void TDODaCTe::ObterServico(TLayOutCTe servico, double& versao, QString& url)
{
    TConfiguracoesCTe& c = Configuracoes();
    versao = VersaoCTeToDbl(c.Geral().VersaoDF);
    url.clear();
    BuscarURLServicoSimples(NomeModeloDFe(), UFDeAutorizacao(), c.WebServices().Ambiente, LayOutToServico(servico),
                            versao, url);
}

QString TDODaCTe::ObterVersaoServico(TLayOutCTe servico)
{
    TConfiguracoesCTe& c = Configuracoes();
    const double v = TDODaDFe::ObterVersaoServico(NomeModeloDFe(), c.WebServices().UF(), c.WebServices().Ambiente,
                                                  LayOutToServico(servico), VersaoCTeToDbl(c.Geral().VersaoDF));
    return CTeComponenteVersao(v);
}

QString TDODaCTe::ArquivoSchemaDoServico(TLayOutCTe servico, double versao)
{
    const QString nome = NomeSchemaDoServico(LayOutToServico(servico));
    if (nome.isEmpty()) return QString();
    double v = versao;
    QString arquivo;
    AcharArquivoSchema(nome, v, arquivo);
    return arquivo;
}

TSchemaCTe TDODaCTe::SchemaDoModal(const QString& xml)
{
    const QString modal = RetornarConteudoEntre(xml, QStringLiteral("<infModal"), QStringLiteral("</infModal>")).trimmed();
    static const std::pair<const char*, TSchemaCTe> tabela[] = {
        {"<rodo>", TSchemaCTe::schcteModalRodoviario},   {"<rodoOS>", TSchemaCTe::schcteModalRodoviarioOS},
        {"<aereo>", TSchemaCTe::schcteModalAereo},       {"<aquav>", TSchemaCTe::schcteModalAquaviario},
        {"<duto>", TSchemaCTe::schcteModalDutoviario},   {"<ferrov>", TSchemaCTe::schcteModalFerroviario},
        {"<multimodal>", TSchemaCTe::schcteMultiModal},
    };
    for (const auto& [tag, schema] : tabela)
        if (modal.contains(QLatin1String(tag))) return schema;
    return TSchemaCTe::schErro;
}

QString TDODaCTe::ArquivoSchemaDoModal(const QString& xml, double versao)
{
    return ArquivoSchemaDoEvento(SchemaDoModal(xml), versao);
}

QString TDODaCTe::ArquivoSchemaDoEvento(TSchemaCTe schema, double versao)
{
    if (versao == 0) return QString();
    return PathWithDelim(Configuracoes().Arquivos().PathSchemas()) + SchemaCTeToStr(schema) + QStringLiteral("_v") +
           CTeComponenteVersao(versao) + QStringLiteral(".xsd");
}

QString TDODaCTe::TextoQRCode(const TCTe& cte)
{
    double versao = 0;
    QString url;
    BuscarURLServicoSimples(QStringLiteral("CTe"), CodigoUFparaUF(cte.ide->cUF), cte.ide->tpAmb, QStringLiteral("URL-QRCode"),
                            versao, url);
    if (!url.contains(u'?')) url += u'?';
    const QString chave = ChaveSemPrefixo(cte.infCte->Id);
    QString parametros = QStringLiteral("chCTe=") + chave + QStringLiteral("&tpAmb=") + TipoAmbienteToStr(cte.ide->tpAmb);
    if (cte.ide->tpEmis == TDODaTipoEmissao::teDPEC || cte.ide->tpEmis == TDODaTipoEmissao::teFSDA) {
        SSL().CarregarCertificadoSeNecessario();
        parametros += QStringLiteral("&sign=") +
                      SSL().CalcHash(chave.toLatin1(), platform::TSSLDgst::dgstSHA1, platform::TSSLTipoSaida::tsBase64, true);
    }
    return url + parametros;
}

bool TDODaCTe::DigitoChaveContingencia(const QString& chave, int& digito)
{
    static const QString pesos = QStringLiteral("43298765432987654329876543298765432");
    digito = 0;
    if (chave.size() != 35) return false;
    int soma = 0;
    for (int i = 0; i < 35; ++i) {
        if (!chave[i].isDigit()) return false;
        soma += chave[i].digitValue() * pesos[i].digitValue();
    }
    const int resto = soma % 11;
    digito = resto <= 1 ? 0 : 11 - resto;
    return true;
}

QString TDODaCTe::ChaveContingencia(const TCTe& cte) const
{
    const QString* cnpjcpf = nullptr;
    const TEndereco* endereco = nullptr;
    if (cte.ide->mod == 67) {
        cnpjcpf = &cte.toma->CNPJCPF;
        endereco = cte.toma->enderToma.get();
    } else if (!cte.ide->toma4->CNPJCPF.trimmed().isEmpty()) {
        cnpjcpf = &cte.ide->toma4->CNPJCPF;
        endereco = cte.ide->toma4->enderToma.get();
    } else {
        switch (cte.ide->toma03->toma) {
        case TdcteTomador::tmRemetente: cnpjcpf = &cte.rem->CNPJCPF; endereco = cte.rem->enderReme.get(); break;
        case TdcteTomador::tmExpedidor: cnpjcpf = &cte.exped->CNPJCPF; endereco = cte.exped->enderExped.get(); break;
        case TdcteTomador::tmRecebedor: cnpjcpf = &cte.receb->CNPJCPF; endereco = cte.receb->enderReceb.get(); break;
        case TdcteTomador::tmDestinatario: cnpjcpf = &cte.dest->CNPJCPF; endereco = cte.dest->enderDest.get(); break;
        default: break;
        }
    }
    const bool exterior = endereco && endereco->UF == u"EX";
    QString chave;
    if (endereco) chave += exterior ? QStringLiteral("99") : QString::number(endereco->cMun).left(2);
    switch (cte.ide->tpEmis) {
    case TDODaTipoEmissao::teContingencia:
    case TDODaTipoEmissao::teDPEC: chave += u'2'; break;
    case TDODaTipoEmissao::teFSDA: chave += u'5'; break;
    default: chave += u'0'; break;
    }
    if (cnpjcpf) chave += exterior ? QString(14, u'0') : CTeComponente14(cnpjcpf->trimmed());
    chave += CTeComponente14(OnlyNumber(QString::number(cte.vPrest->vTPrest.toDouble(), 'f', 2)));
    chave += cte.imp->ICMS->ICMS00->vICMS == platform::Currency() ? u'2' : u'1';
    chave += cte.imp->ICMS->ICMSOutraUF->vICMSOutraUF == platform::Currency() ? u'2' : u'1';
    chave += QStringLiteral("%1").arg(cte.ide->dhEmi.date().day(), 2, 10, QLatin1Char('0'));
    // Only a whole key gets its check digit: a digit computed over a partial one would be wrong.
    int digito = 0;
    return DigitoChaveContingencia(chave, digito) ? chave + QString::number(digito) : chave;
}

// Operations --------------------------------------------------------------------------------------

bool TDODaCTe::EnviarLote(qint64 lote, bool imprimir, bool sincrono)
{
    return Enviar(QString::number(lote), imprimir, sincrono);
}

bool TDODaCTe::Enviar(const QString& lote, bool imprimir, bool sincrono)
{
    WebServices->Enviar->Limpar();
    WebServices->Retorno->Limpar();
    const int quantidade = Conhecimentos->Count();
    if (quantidade <= 0) {
        GerarExcecao(QStringLiteral("ERRO: Nenhum CT-e adicionado ao Lote"));
        return false;
    }
    if (sincrono && quantidade > 1) {
        GerarExcecao(QStringLiteral("ERRO: Conjunto de CT-e transmitidos (máximo de 1 CT-e) excedido. Quantidade atual: ") +
                     QString::number(quantidade));
        return false;
    }
    if (!sincrono && quantidade > 50) {
        GerarExcecao(QStringLiteral("ERRO: Conjunto de CT-e transmitidos (máximo de 50 CT-e) excedido. Quantidade atual: ") +
                     QString::number(quantidade));
        return false;
    }
    Conhecimentos->Assinar();
    Conhecimentos->Validar();
    const bool resultado = Configuracoes().Geral().ModeloDF() == TModeloCTe::moCTeOS ? WebServices->EnviaLote(lote)
                                                                                     : WebServices->Envia(lote, sincrono);
    if (FDACTE && imprimir) {
        for (int i = 0; i < Conhecimentos->Count(); ++i)
            if (Conhecimentos->GetItem(i)->Autorizado()) Conhecimentos->GetItem(i)->Imprimir();
    }
    return resultado;
}

bool TDODaCTe::Consultar(const QString& chave, bool extrairEventos)
{
    if (Conhecimentos->Count() == 0 && chave.isEmpty()) {
        GerarExcecao(QStringLiteral("ERRO: Nenhum CT-e ou Chave Informada!"));
        return false;
    }
    // Each query's outcome stays readable in the query service; one that failed makes the whole
    // answer false.
    bool todas = true;
    TCTeConsulta& consulta = *WebServices->Consulta;
    if (!chave.isEmpty()) {
        Conhecimentos->Clear();
        consulta.SetCTeChave(chave);
        consulta.ExtrairEventos = extrairEventos;
        todas = consulta.ExecutarChamada();
    } else {
        for (int i = 0; i < Conhecimentos->Count(); ++i) {
            consulta.SetCTeChave(Conhecimentos->GetItem(i)->Chave());
            consulta.ExtrairEventos = extrairEventos;
            if (!consulta.ExecutarChamada()) todas = false;
        }
    }
    return todas;
}

bool TDODaCTe::EnviarEvento(qint64 idLote)
{
    const int quantidade = EventoCTe->Evento->Count();
    if (quantidade <= 0) {
        GerarExcecao(QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
        return false;
    }
    if (quantidade > 20) {
        GerarExcecao(QStringLiteral("ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: ") +
                     QString::number(quantidade));
        return false;
    }
    WebServices->EnvEvento->idLote = idLote;
    for (TInfEventoCollectionItem* item : *EventoCTe->Evento) {
        TInfEvento& ev = *item->InfEvento;
        if (ev.nSeqEvento == 0) ev.nSeqEvento = 1;
        ev.tpAmb = Configuracoes().WebServices().Ambiente;
        if (Conhecimentos->Count() == 0) continue;
        const QString chave = ChaveSemPrefixo(ev.chCTe);
        Conhecimento* doc = nullptr;
        if (!chave.isEmpty()) {
            for (int i = 0; i < Conhecimentos->Count() && !doc; ++i)
                if (Conhecimentos->GetItem(i)->Chave() == chave) doc = Conhecimentos->GetItem(i);
            if (!doc) {
                GerarExcecao(QStringLiteral("Não existe CTe com a chave [") + chave + QStringLiteral("] carregado"));
                return false;
            }
        } else {
            doc = Conhecimentos->GetItem(0);
        }
        if (ev.CNPJ.trimmed().isEmpty()) ev.CNPJ = doc->CTe->emit->CNPJCPF;
        if (ev.chCTe.isEmpty()) ev.chCTe = doc->Chave();
        if (ev.tpEvento == TDODaTipoEvento::teCancelamento && ev.detEvento->nProt.trimmed().isEmpty()) {
            ev.detEvento->nProt = doc->CTe->procCTe->nProt;
            if (ev.detEvento->nProt.trimmed().isEmpty()) {
                WebServices->Consulta->SetCTeChave(ev.chCTe);
                if (!WebServices->Consulta->ExecutarChamada()) {
                    GerarExcecao(WebServices->Consulta->Mensagem);
                    return false;
                }
                ev.detEvento->nProt = WebServices->Consulta->Protocolo;
            }
        }
    }
    const bool resultado = WebServices->EnvEvento->ExecutarChamada();
    if (!resultado) GerarExcecao(WebServices->EnvEvento->Mensagem);
    return resultado;
}

void TDODaCTe::EnviarEmail(const QString& para, const QString& assunto, const QStringList& mensagem, const QStringList& copias,
                           const QStringList& anexos, QIODevice* stream, const QString& nomeStream,
                           const QStringList& responderPara, const QStringList& copiasOcultas)
{
    SetStatus(TStatusCTe::stCTeEmail);
    try {
        DFeEnviarEmail(MAIL, para, assunto, mensagem, copias, anexos, stream, nomeStream, responderPara, copiasOcultas);
    } catch (...) {
        SetStatus(TStatusCTe::stCTeIdle);
        throw;
    }
    SetStatus(TStatusCTe::stCTeIdle);
}

} // namespace doda::cte
