#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"
#include "doda/dfe/nfe/print/DANFeEventoRLRetrato.h"
#include "doda/dfe/nfe/print/DANFeRLEtiqueta.h"
#include "doda/dfe/nfe/print/DANFeRLPaisagem.h"
#include "doda/dfe/nfe/print/DANFeRLRetrato.h"
#include "doda/dfe/nfe/print/DANFeRLSimplificado.h"
#include "doda/dfe/nfe/print/NFeDAInutRLRetrato.h"

#include <QBuffer>
#include <QFileDevice>

namespace doda {

namespace {

// Empties a stream before a document is written into it.
void Esvaziar(QIODevice& stream)
{
    if (auto* arquivo = qobject_cast<QFileDevice*>(&stream)) {
        arquivo->resize(0);
        arquivo->seek(0);
    } else if (auto* buffer = qobject_cast<QBuffer*>(&stream)) {
        buffer->buffer().clear();
        buffer->seek(0);
    } else {
        stream.seek(0);
    }
}

bool MesmaChave(const QString& a, const QString& b) { return ChaveSemPrefixo(a) == ChaveSemPrefixo(b); }

} // namespace

QString TFonte::Familia(TNomeFonte nome)
{
    switch (nome) {
    case TNomeFonte::nfCourierNew: return QStringLiteral("Liberation Mono");
    case TNomeFonte::nfArial: return QStringLiteral("Liberation Sans");
    case TNomeFonte::nfTimesNewRoman: break;
    }
    return QStringLiteral("Liberation Serif");
}

TDODaNFeDANFeRL::TDODaNFeDANFeRL() : FFonte(std::make_unique<TFonte>()) {}

TDODaNFeDANFeRL::~TDODaNFeDANFeRL() = default;

void TDODaNFeDANFeRL::SetExibeEAN(bool valor) { FExibeEAN = TipoDANFE() == TDODaTipoImpressao::tiRetrato ? false : valor; }

void TDODaNFeDANFeRL::SetTipoDANFE(TDODaTipoImpressao valor)
{
    TDODaNFeDANFEClass::SetTipoDANFE(valor);
    if (valor == TDODaTipoImpressao::tiRetrato)
        FExibeEAN = false;
}

TfrlDANFeRL::TFabrica TDODaNFeDANFeRL::FormularioDANFE() const
{
    switch (TipoDANFE()) {
    case TDODaTipoImpressao::tiPaisagem: return TfrlDANFeRL::Fabrica<TfrlDANFeRLPaisagem>();
    case TDODaTipoImpressao::tiSimplificado: return TfrlDANFeRL::Fabrica<TfrlDANFeRLSimplificado>();
    default: break;
    }
    return Etiqueta ? TfrlDANFeRL::Fabrica<TfrlDANFeRLEtiqueta>() : TfrlDANFeRL::Fabrica<TfrlDANFeRLRetrato>();
}

TDODaNFe& TDODaNFeDANFeRL::ComponenteNFe() const
{
    if (!DODaNFe())
        throw EDODaNFeException(QStringLiteral("Componente DODaNFe não atribuído"));
    return *DODaNFe();
}

QList<TNFe*> TDODaNFeDANFeRL::Documentos(TNFe* nfe) const
{
    if (nfe)
        return {nfe};
    QList<TNFe*> lista;
    TNotasFiscais& notas = *ComponenteNFe().Documentos;
    for (int i = 0; i < notas.Count(); ++i) lista << notas.GetItem(i)->NFe.get();
    return lista;
}

QString TDODaNFeDANFeRL::NomeArquivoPDF(const QString& nomePadrao)
{
    return DefinirNomeArquivo(PathPDF(), nomePadrao, NomeDocumento(), QStringLiteral("pdf"));
}

// ---- DANFE ----------------------------------------------------------------------------------------

void TDODaNFeDANFeRL::ImprimirDANFE(TNFe* nfe)
{
    const QList<TNFe*> lista = Documentos(nfe);
    if (!lista.isEmpty())
        TfrlDANFeRL::Imprimir(FormularioDANFE(), *this, lista);
}

void TDODaNFeDANFeRL::ImprimirDANFECancelado(TNFe* nfe) { TDODaNFeDANFEClass::ImprimirDANFECancelado(nfe); }

void TDODaNFeDANFeRL::ImprimirDANFEPDF(TNFe* nfe)
{
    SetArquivoPDF(QString());
    const TfrlDANFeRL::TFabrica fabrica = FormularioDANFE();
    if (nfe) {
        const QString nome = NomeArquivoPDF(ChaveSemPrefixo(nfe->infNFe->Id) + QStringLiteral("-nfe.pdf"));
        TfrlDANFeRL::SalvarPDF(fabrica, *this, *nfe, nome);
        AdicionarArquivoPDF(nome);
        return;
    }
    const QList<TNFe*> lista = Documentos(nullptr);
    try {
        for (int i = 0; i < lista.size(); ++i) {
            IndiceDocumento = i;
            const QString nome = NomeArquivoPDF(ChaveSemPrefixo(lista[i]->infNFe->Id) + QStringLiteral("-nfe.pdf"));
            TfrlDANFeRL::SalvarPDF(fabrica, *this, *lista[i], nome);
            AdicionarArquivoPDF(nome);
        }
    } catch (...) {
        IndiceDocumento = 0;
        throw;
    }
    IndiceDocumento = 0;
}

void TDODaNFeDANFeRL::ImprimirDANFEPDF(QIODevice* stream, TNFe* nfe)
{
    if (!stream)
        throw EDODaNFeException(QStringLiteral("AStream precisa estar definido"));
    const TfrlDANFeRL::TFabrica fabrica = FormularioDANFE();
    for (TNFe* documento : Documentos(nfe)) {
        Esvaziar(*stream);
        TfrlDANFeRL::SalvarPDF(fabrica, *this, *documento, *stream);
    }
}

// ---- events ---------------------------------------------------------------------------------------

std::vector<std::pair<TInfEventoCollectionItem*, TNFe*>> TDODaNFeDANFeRL::EventosComNFe(TNFe* nfe) const
{
    TDODaNFe& componente = ComponenteNFe();
    const TInfEventoCollection& eventos = *componente.LoteEventos->Evento;
    TNotasFiscais& notas = *componente.Documentos;
    std::vector<std::pair<TInfEventoCollectionItem*, TNFe*>> pares;
    for (int i = 0; i < eventos.Count(); ++i) {
        TInfEventoCollectionItem* evento = eventos.GetItem(i);
        TNFe* par = nfe;
        if (!nfe) {
            for (int j = 0; j < notas.Count() && !par; ++j)
                if (MesmaChave(notas.GetItem(j)->NFe->infNFe->Id, evento->InfEvento->chNFe))
                    par = notas.GetItem(j)->NFe.get();
        }
        pares.push_back({evento, par});
    }
    return pares;
}

void TDODaNFeDANFeRL::ImprimirEVENTO(TNFe* nfe)
{
    for (const auto& [evento, documento] : EventosComNFe(nfe))
        TfrlDANFeEventoRL::Imprimir(TfrlDANFeEventoRL::Fabrica<TfrlDANFeEventoRLRetrato>(), *this, *evento, documento);
}

void TDODaNFeDANFeRL::ImprimirEVENTOPDF(TNFe* nfe)
{
    SetArquivoPDF(QString());
    for (const auto& [evento, documento] : EventosComNFe(nfe)) {
        const QString nome = NomeArquivoPDF(ChaveSemPrefixo(evento->InfEvento->Id) + QStringLiteral("-procEventoNFe.pdf"));
        TfrlDANFeEventoRL::SalvarPDF(TfrlDANFeEventoRL::Fabrica<TfrlDANFeEventoRLRetrato>(), *this, *evento, documento,
                                     nome);
        AdicionarArquivoPDF(nome);
    }
}

void TDODaNFeDANFeRL::ImprimirEVENTOPDF(QIODevice* stream, TNFe* nfe)
{
    if (!stream)
        throw EDODaNFeException(QStringLiteral("AStream precisa estar definido"));
    const auto fabrica = TfrlDANFeEventoRL::Fabrica<TfrlDANFeEventoRLRetrato>();
    const TInfEventoCollection& eventos = *ComponenteNFe().LoteEventos->Evento;
    if (nfe) {
        // the first event of this document, or else the first event without a document
        for (int i = 0; i < eventos.Count(); ++i)
            if (MesmaChave(eventos[i]->InfEvento->chNFe, nfe->infNFe->Id)) {
                Esvaziar(*stream);
                TfrlDANFeEventoRL::SalvarPDF(fabrica, *this, *eventos[i], nfe, *stream);
                return;
            }
        if (eventos.Count() > 0) {
            Esvaziar(*stream);
            TfrlDANFeEventoRL::SalvarPDF(fabrica, *this, *eventos[0], nullptr, *stream);
        }
        return;
    }
    // no document given: each event in turn with its loaded document (or none); with no
    // document loaded either, the stream ends holding the last event, printed without one
    for (const auto& [evento, documento] : EventosComNFe(nullptr)) {
        Esvaziar(*stream);
        TfrlDANFeEventoRL::SalvarPDF(fabrica, *this, *evento, documento, *stream);
    }
}

// ---- number voiding -------------------------------------------------------------------------------

void TDODaNFeDANFeRL::ImprimirINUTILIZACAO(TNFe* nfe)
{
    TfrmNFeDAInutRL::Imprimir(TfrmNFeDAInutRL::Fabrica<TfrmNFeDAInutRLRetrato>(), *this,
                              *ComponenteNFe().PedidoInutilizacao, nfe);
}

void TDODaNFeDANFeRL::ImprimirINUTILIZACAOPDF(TNFe* nfe)
{
    TinutNFe& inutilizacao = *ComponenteNFe().PedidoInutilizacao;
    SetArquivoPDF(QString());
    const QString nome = NomeArquivoPDF(ChaveSemPrefixo(inutilizacao.Id) + QStringLiteral("-procInutNFe.pdf"));
    TfrmNFeDAInutRL::SalvarPDF(TfrmNFeDAInutRL::Fabrica<TfrmNFeDAInutRLRetrato>(), *this, inutilizacao, nfe, nome);
    AdicionarArquivoPDF(nome);
}

void TDODaNFeDANFeRL::ImprimirINUTILIZACAOPDF(QIODevice* stream, TNFe* nfe)
{
    if (!stream)
        throw EDODaNFeException(QStringLiteral("AStream precisa estar definido"));
    Esvaziar(*stream);
    TfrmNFeDAInutRL::SalvarPDF(TfrmNFeDAInutRL::Fabrica<TfrmNFeDAInutRLRetrato>(), *this,
                               *ComponenteNFe().PedidoInutilizacao, nfe, *stream);
}

} // namespace doda
