#pragma once
// Banco Sofisa (637) slips registered and collected through bank 33: the slip, barcode and detail
// carry 033, the remittance header names 637; a return may name either bank. CNAB 400 only.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoSofisaSantander : public TDODaBancoClass {
public:
    explicit TDODaBancoSofisaSantander(TDODaBanco* AOwner);

    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString CodigoBarras44(const TDODaTitulo& titulo) override;
    // Carteiras 4, 5 and 6 become 101, 102 and 201 on the slip.
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void GerarTrailerRemessaCNAB400(QStringList& linhas) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString GerarHeaderRemessaCNAB240(int numeroRemessa) override;
    void LerArquivoRetornoCNAB240(const QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;

    // The text of a two-character motive of a refused entry, write-off or instruction.
    QString DescricaoMotivoRetorno(TDODaTipoOcorrencia tipo, const QString& codigo);
};

} // namespace doda
