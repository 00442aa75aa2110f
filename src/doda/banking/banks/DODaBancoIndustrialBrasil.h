#pragma once
// Banco Industrial do Brasil (604), CNAB 400: the modulo-10 nosso-número digit over agency,
// carteira and number, the free field with the operation code, the remittance (detail, guarantor
// record "5", invoice records "4") and the return reader. Its code tables also serve Banco Original.
#include "doda/banking/boleto/DODaBancoClass.h"

namespace doda {

class TDODaBancoIndustrialBrasil : public TDODaBancoClass {
public:
    explicit TDODaBancoIndustrialBrasil(TDODaBanco* AOwner);

    QString TextoLocalPagamento() override;
    QString MontarCampoLivre(const TDODaTitulo& titulo) override;
    QString CalcularDigitoNossoNumero(TDODaTitulo& titulo) override;
    QString DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo) override;
    TDODaTipoOcorrencia CodigoParaTipoOcorrencia(int codigo) override;
    QString DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo) override;
    // Carteiras "121" and "110" only.
    QString NossoNumeroFormatado(TDODaTitulo& titulo) override;
    QString AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo) override;
    void GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas) override;
    void GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas) override;
    void GerarTrailerRemessaCNAB400(QStringList& linhas) override;
    void LerArquivoRetornoCNAB400(const QStringList& linhas) override;

    void GerarRegistroSacadorAvalista(const TDODaTitulo& titulo, QStringList& linhas);
    void GerarRegistroNotasFiscais(TDODaTitulo& titulo, QStringList& linhas);
    // "D" and "4" are carteira 110, "6" is 121.
    static QString CodigoCarteiraCampoLivre(const TDODaTitulo& titulo);
};

} // namespace doda
