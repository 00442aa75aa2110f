#pragma once
// Banco Mercantil (bank 389): the slip identification (agency, modality, carteira, nosso número
// and digit), the barcode, the CNAB 400 remittance and the occurrence codes. Returns are read by
// the base readers with this layout's codes.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoMercantil : public TDODaBancoClass {
public:
    explicit TDODaBancoMercantil(TDODaBanco* AOwner);

    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrenciaRemessa(int codigo) override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;

    // Agency, modality ("22" without one of two characters), carteira, nosso número and digit.
    QString MontarIdentificacaoTitulo(const TDODaTitulo& titulo);

private:
    QString Modalidade();
    QString DigitoNossoNumero(const TDODaTitulo& titulo);
};

} // namespace doda
