#include "doda/dfe/mdfe/DODaMDFe.h"

#include "doda/dfe/base/DODaDFeEmail.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/mdfe/DODaMDFeDAMDFeClass.h"
#include "doda/dfe/mdfe/DODaMDFeWebServices.h"

namespace doda::mdfe {

namespace {

const QString kMDFeComponenteNamespace = QStringLiteral("http://www.portalfiscal.inf.br/mdfe");

QString MDFeComponenteVersao(double v) { return QString::number(v, 'f', 2); }

} // namespace

TDODaMDFe::TDODaMDFe()
{
    Configuracoes(); // the MDF-e settings exist from the start
    Manifestos = std::make_unique<TManifestos>(this);
    EventoMDFe = std::make_unique<TEventoMDFe>();
    WebServices = std::make_unique<mdfe::TWebServices>(this);
}

TDODaMDFe::~TDODaMDFe()
{
    SetDAMDFE(nullptr);
    WebServices.reset();
    Manifestos.reset();
}

std::unique_ptr<TConfiguracoes> TDODaMDFe::CriarConfiguracoes() { return std::make_unique<TConfiguracoesMDFe>(this); }

QString TDODaMDFe::NomeSchemaDoServico(const QString& servico) const
{
    bool ok = false;
    return SchemaMDFeToStr(LayOutMDFeToSchema(ServicoToLayOutMDFe(ok, servico)));
}

QString TDODaMDFe::NomeModeloDFe() const { return QStringLiteral("MDFe"); }

QString TDODaMDFe::UriNamespace() const { return kMDFeComponenteNamespace; }

void TDODaMDFe::SetStatus(int valor)
{
    if (valor == FStatus) return;
    FStatus = valor;
    if (OnStatusChange) OnStatusChange();
}

void TDODaMDFe::SetDAMDFE(TDODaMDFeDAMDFeClass* valor)
{
    if (valor == FDAMDFE) return;
    TDODaMDFeDAMDFeClass* antigo = FDAMDFE;
    FDAMDFE = valor;
    if (antigo && antigo->DODaMDFe() == this) antigo->SetDODaMDFeVinculo(nullptr);
    if (valor) {
        if (valor->DODaMDFe() && valor->DODaMDFe() != this) valor->DODaMDFe()->SetDAMDFE(nullptr);
        valor->SetDODaMDFeVinculo(this);
    }
}

// Service lookups ---------------------------------------------------------------------------------

QString TDODaMDFe::LerVersaoDeParams(TLayOutMDFe layout)
{
    TConfiguracoesMDFe& c = Configuracoes();
    const double v = ObterVersaoServico(NomeModeloDFe(), c.WebServices().UF(), c.WebServices().Ambiente,
                                        LayOutMDFeToServico(layout), VersaoMDFeToDbl(c.Geral().VersaoDF));
    return MDFeComponenteVersao(v);
}

void TDODaMDFe::LerServicoDeParams(TLayOutMDFe layout, double& versao, QString& url)
{
    TConfiguracoesMDFe& c = Configuracoes();
    versao = VersaoMDFeToDbl(c.Geral().VersaoDF);
    url.clear();
    BuscarURLServicoSimples(NomeModeloDFe(), c.WebServices().UF(), c.WebServices().Ambiente,
                            LayOutMDFeToServico(layout), versao, url);
}

QString TDODaMDFe::GerarNomeArqSchema(TLayOutMDFe layout, double versao)
{
    const QString nome = NomeSchemaDoServico(LayOutMDFeToServico(layout));
    if (nome.isEmpty()) return QString();
    double v = versao;
    QString arquivo;
    AcharArquivoSchema(nome, v, arquivo);
    return arquivo;
}

QString TDODaMDFe::GerarNomeArqSchemaModal(const QString& xml, double versao)
{
    if (versao == 0) return QString();
    return PathWithDelim(Configuracoes().Arquivos().PathSchemas()) + SchemaMDFeToStr(IdentificaSchemaModal(xml)) +
           QStringLiteral("_v") + MDFeComponenteVersao(versao) + QStringLiteral(".xsd");
}

QString TDODaMDFe::GerarNomeArqSchemaEvento(TSchemaMDFe schema, double versao)
{
    if (versao == 0) return QString();
    return PathWithDelim(Configuracoes().Arquivos().PathSchemas()) + SchemaMDFeToStr(schema) + QStringLiteral("_v") +
           MDFeComponenteVersao(versao) + QStringLiteral(".xsd");
}

TSchemaMDFe TDODaMDFe::IdentificaSchemaModal(const QString& xml)
{
    const QString modal = RetornarConteudoEntre(xml, QStringLiteral("<infModal"), QStringLiteral("</infModal>"));
    if (modal.contains(QLatin1String("<rodo>"))) return TSchemaMDFe::schmdfeModalRodoviario;
    if (modal.contains(QLatin1String("<aereo>"))) return TSchemaMDFe::schmdfeModalAereo;
    if (modal.contains(QLatin1String("<aquav>"))) return TSchemaMDFe::schmdfeModalAquaviario;
    if (modal.contains(QLatin1String("<ferrov>"))) return TSchemaMDFe::schmdfeModalFerroviario;
    return TSchemaMDFe::schErro;
}

QString TDODaMDFe::GetURLQRCode(const TMDFe& mdfe)
{
    double versao = 0;
    QString url;
    BuscarURLServicoSimples(NomeModeloDFe(), CodigoUFparaUF(mdfe.ide->cUF), mdfe.ide->tpAmb,
                            QStringLiteral("URL-QRCode"), versao, url);
    if (!url.contains(u'?')) url += u'?';
    const QString chave = ChaveSemPrefixo(mdfe.infMDFe->Id);
    QString parametros = QStringLiteral("chMDFe=") + chave + QStringLiteral("&tpAmb=") + TipoAmbienteToStr(mdfe.ide->tpAmb);
    if (mdfe.ide->tpEmis == TDODaTipoEmissao::teContingencia) {
        SSL().CarregarCertificadoSeNecessario();
        parametros += QStringLiteral("&sign=") +
                      SSL().CalcHash(chave.toLatin1(), platform::TSSLDgst::dgstSHA1, platform::TSSLTipoSaida::tsBase64, true);
    }
    return url + parametros;
}

// Operations --------------------------------------------------------------------------------------

bool TDODaMDFe::Enviar(qint64 lote, bool imprimir, bool sincrono)
{
    return Enviar(QString::number(lote), imprimir, sincrono);
}

bool TDODaMDFe::Enviar(const QString& lote, bool imprimir, bool sincrono)
{
    WebServices->Enviar->Limpar();
    WebServices->Retorno->Limpar();
    if (Manifestos->Count() <= 0) {
        GerarExcecao(QStringLiteral("ERRO: Nenhum MDF-e adicionado ao Lote"));
        return false;
    }
    if (Manifestos->Count() > 1) {
        GerarExcecao(QStringLiteral("ERRO: Conjunto de MDF-e transmitidos (máximo de 1 MDF-e) excedido. Quantidade atual: ") +
                     QString::number(Manifestos->Count()));
        return false;
    }
    Manifestos->Assinar();
    Manifestos->Validar();
    const bool resultado = WebServices->Envia(lote, sincrono);
    if (FDAMDFE && imprimir) {
        for (int i = 0; i < Manifestos->Count(); ++i)
            if (Manifestos->GetItem(i)->Confirmado()) Manifestos->GetItem(i)->Imprimir();
    }
    return resultado;
}

bool TDODaMDFe::Consultar(const QString& chave, bool extrairEventos)
{
    if (Manifestos->Count() == 0 && chave.isEmpty()) {
        GerarExcecao(QStringLiteral("ERRO: Nenhum MDF-e ou Chave Informada!"));
        return false;
    }
    // Every query answers true: its outcome stays readable in the query service. A query that
    // failed is reported as false.
    bool todas = true;
    if (!chave.isEmpty()) {
        Manifestos->Clear();
        WebServices->Consulta->SetMDFeChave(chave);
        WebServices->Consulta->ExtrairEventos = extrairEventos;
        todas = WebServices->Consulta->ExecutarChamada();
    } else {
        for (int i = 0; i < Manifestos->Count(); ++i) {
            WebServices->Consulta->SetMDFeChave(Manifestos->GetItem(i)->NumID());
            WebServices->Consulta->ExtrairEventos = extrairEventos;
            if (!WebServices->Consulta->ExecutarChamada()) todas = false;
        }
    }
    return todas;
}

bool TDODaMDFe::ConsultarMDFeNaoEnc(const QString& CNPJCPF) { return WebServices->ConsultaMDFeNaoEnc(CNPJCPF); }

bool TDODaMDFe::EnviarEvento(qint64 idLote)
{
    const int quantidade = EventoMDFe->Evento->Count();
    if (quantidade <= 0) {
        GerarExcecao(QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
        return false;
    }
    if (quantidade > 1) {
        GerarExcecao(QStringLiteral("ERRO: Conjunto de Eventos transmitidos (máximo de 1) excedido. Quantidade atual: ") +
                     QString::number(quantidade));
        return false;
    }
    WebServices->EnvEvento->idLote = idLote;
    TInfEvento& ev = *EventoMDFe->Evento->GetItem(0)->InfEvento;
    if (ev.nSeqEvento == 0) ev.nSeqEvento = 1;
    ev.tpAmb = Configuracoes().WebServices().Ambiente;
    if (Manifestos->Count() > 0) {
        const QString chave = ChaveSemPrefixo(ev.chMDFe);
        TManifesto* manifesto = nullptr;
        if (!chave.isEmpty()) {
            for (int i = 0; i < Manifestos->Count() && !manifesto; ++i)
                if (Manifestos->GetItem(i)->NumID() == chave) manifesto = Manifestos->GetItem(i);
            if (!manifesto) {
                GerarExcecao(QStringLiteral("Não existe MDFe com a chave [") + chave + QStringLiteral("] carregado"));
                return false;
            }
        } else {
            manifesto = Manifestos->GetItem(0);
        }
        if (ev.CNPJ.trimmed().isEmpty()) ev.CNPJ = manifesto->MDFe->emit->CNPJCPF;
        if (ev.chMDFe.isEmpty()) ev.chMDFe = manifesto->NumID();
        if (ev.tpEvento == TDODaTipoEvento::teCancelamento && ev.detEvento->nProt.trimmed().isEmpty()) {
            ev.detEvento->nProt = manifesto->MDFe->procMDFe->nProt;
            if (ev.detEvento->nProt.trimmed().isEmpty()) {
                WebServices->Consulta->SetMDFeChave(ev.chMDFe);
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

void TDODaMDFe::EnviarEmail(const QString& para, const QString& assunto, const QStringList& mensagem, const QStringList& copias,
                            const QStringList& anexos, QIODevice* stream, const QString& nomeStream,
                            const QStringList& responderPara, const QStringList& copiasOcultas)
{
    SetStatus(6);
    try {
        DFeEnviarEmail(MAIL, para, assunto, mensagem, copias, anexos, stream, nomeStream, responderPara, copiasOcultas);
    } catch (...) {
        SetStatus(0);
        throw;
    }
    SetStatus(0);
}

} // namespace doda::mdfe
