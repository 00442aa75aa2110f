#include "DODaBancoCaixaSICOB.h"
#include "DODaBancoApoio.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"

#include <cmath>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using T = TDODaTipoOcorrencia;

namespace {

using apoio::RestaurarTamanho;
using apoio::Ocorrencia;
using apoio::TipoDe;
using apoio::CodigoDe;
using apoio::Texto;
using apoio::TextoDe;

const Ocorrencia kRetorno240[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, T::toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {5, T::toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {6, T::toRetornoLiquidado, "06-Liquidação"},
    {9, T::toRetornoBaixado, "09-Baixa"},
    {12, T::toRetornoRecebimentoInstrucaoConcederAbatimento, "12-Confirmação Recebimento Instrução de Abatimento"},
    {13, T::toRetornoRecebimentoInstrucaoCancelarAbatimento,
     "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, T::toRetornoRecebimentoInstrucaoAlterarVencimento, "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Remessa a Cartório"},
    {24, T::toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, T::toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, T::toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, T::toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, T::toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Dados Rejeitada"},
    {36, T::toRetornoConfirmacaoEmailSMS, "36-Confirmação de envio de e-mail/SMS"},
    {37, T::toRetornoEmailSMSRejeitado, "37-Envio de e-mail/SMS rejeitado"},
    {43, T::toRetornoEstornoProtesto, "43-Estorno de Protesto/Sustação"},
    {44, T::toRetornoEstornoBaixaLiquidacao, "44-Estorno de Baixa/Liquidação"},
    {45, T::toRetornoRecebimentoInstrucaoAlterarDados, "45-Alteração de Dados"},
    {51, T::toRetornoTituloDDAReconhecidoPagador, "51-Título DDA reconhecido pelo sacado"},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não reconhecido pelo sacado"},
    {53, T::toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
};

const Ocorrencia kRetorno400[] = {
    {1, T::toRetornoRegistroConfirmado, "01-Entrada Confirmada"},
    {2, T::toRetornoBaixado, "02-Baixa Confirmada"},
    {3, T::toRetornoAbatimentoConcedido, "03-Abatimento Concedido"},
    {4, T::toRetornoAbatimentoCancelado, "04-Abatimento Cancelado"},
    {5, T::toRetornoVencimentoAlterado, "05-Vencimento Alterado"},
    {6, T::toRetornoAlteracaoUsoCedente, "06-Uso da Empresa Alterado"},
    {7, T::toRetornoPrazoProtestoAlterado, "07-Prazo de Protesto Alterado"},
    {8, T::toRetornoPrazoDevolucaoAlterado, "08-Prazo de Devolução Alterado"},
    {9, T::toRetornoDadosAlterados, "09-Alteração Confirmada"},
    {10, T::toRetornoAlteracaoReemissaoBloquetoConfirmada, "10-Alteração com Reemissão de Bloqueto Confirmada"},
    {11, T::toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada, "11-Alteração da Opção de Protesto para Devolução"},
    {12, T::toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada, "12-Alteração da Opção de Devolução para Protesto"},
    {20, T::toRetornoTituloEmSer, "20-Em Ser"},
    {21, T::toRetornoLiquidado, "21-Liquidação"},
    {22, T::toRetornoLiquidadoEmCartorio, "22-Liquidação em Cartório"},
    {23, T::toRetornoBaixadoPorDevolucao, "23-Baixa por Devolução"},
    {24, T::toRetornoBaixadoFrancoPagamento, "24-Baixa por Franco Pagamento"},
    {25, T::toRetornoBaixaPorProtesto, "25-Baixa por Protesto"},
    {26, T::toRetornoEncaminhadoACartorio, "26-Título Enviado para Cartório"},
    {27, T::toRetornoProtestoSustado, "27-Sustação de Protesto"},
    {28, T::toRetornoEstornoProtesto, "28-Estorno de Protesto"},
    {29, T::toRetornoProtestoOuSustacaoEstornado, "29-Estorno de Sustação de Protesto"},
    {30, T::toRetornoRecebimentoInstrucaoAlterarDados, "30-Alteração de Título"},
    {31, T::toRetornoTarifaDeManutencaoDeTitulosVencidos, "31-Tarifa sobre Título Vencido"},
    {32, T::toRetornoOutrasTarifasAlteracao, "32-Outras Tarifas de Alteração"},
    {33, T::toRetornoEstornoBaixaLiquidacao, "33-Estorno de Baixa / Liquidação"},
    {34, T::toRetornoTransferenciaCarteiraEntrada, "34-Transferência de Carteira/Entrada"},
    {35, T::toRetornoTransferenciaCarteiraBaixa, "35-Transferência de Carteira/Baixa"},
    {99, T::toRetornoRegistroRecusado, "99-Rejeição do Título"},
};

// Rejections of a registration, an instruction or a change.
const Texto kRejeicoes[] = {
    {1, "01-Código do banco inválido"},
    {2, "02-Código do registro detalhe inválido."},
    {3, "03-Código do segmento inválido."},
    {4, "04-Transferência de Carteira/Entrada."},
    {5, "05-Código de movimento inválido."},
    {6, "06-Tipo/número de inscrição do cedente inválido."},
    {7, "07-Agência/conta/DV inválido."},
    {8, "08-Nosso número inválido."},
    {9, "09-Nosso número duplicado."},
    {10, "10-Carteira inválida."},
    {11, "11-Forma de cadastramento do título inválida."},
    {12, "12-Tipo de documento inválido."},
    {13, "13-Identificação da emissão do bloqueto inválida."},
    {14, "14-Identificação da distribuição do bloqueto inválida."},
    {15, "15-Características da cobrança incompatíveis."},
    {16, "16-Data de vencimento inválida."},
    {20, "20-Valor do título inválido."},
    {21, "21-Espécie do título inválida."},
    {23, "23-Aceite inválido."},
    {24, "24-Data da emissão inválida."},
    {26, "26-Código de juros de mora inválido."},
    {27, "27-Valor/taxa de juros de mora inválido."},
    {28, "28-Código do desconto inválido."},
    {29, "29-Valor do desconto maior ou igual ao valor do título."},
    {30, "30-Desconto a conceder não confere."},
    {32, "32-Valor do IOF inválido."},
    {33, "33-Valor do abatimento inválido."},
    {37, "37-Código para protesto inválido."},
    {38, "38-Prazo para protesto inválido."},
    {40, "40-Título com ordem de protesto emitida."},
    {42, "42-Código para baixa/devolução inválido."},
    {43, "43-Prazo para baixa/devolução inválido."},
    {44, "44-Código da moeda inválido."},
    {45, "45-Nome do sacado não informado."},
    {46, "46-Tipo/número de inscrição do sacado inválido."},
    {47, "47-Endereço do sacado não informado."},
    {48, "48-CEP inválido."},
    {49, "49-CEP sem praça de cobrança."},
    {52, "52-Unidade da federação inválida."},
    {53, "53-Tipo/número de inscrição do sacador/avalista inválido."},
    {57, "57-Código da multa inválido."},
    {58, "58-Data da multa inválida."},
    {59, "59-Valor/percentual da multa inválido."},
    {60, "60-Movimento para título não cadastrado. Erro genérico para as situações:\r\n"
         "\u201CCedente não cadastrado\u201D ou\r\n"
         "\u201CAgência Cedente não cadastrada ou desativada\u201D."},
    {61, "61-Alteração da agência cobradora/DV inválida."},
    {62, "62-Tipo de impressão inválido."},
    {63, "63-Entrada para título já cadastrado."},
    {68, "68-Movimentação inválida para o título."},
    {69, "69-Alteração de dados inválida."},
    {70, "70-Apelido do cliente não cadastrado."},
    {71, "71-Erro na composição do arquivo."},
    {72, "72-Lote de serviço inválido."},
    {73, "73-Código do cedente inválido."},
    {74, "74-Cedente não pertencente à cobrança eletrônica."},
    {75, "75-Nome da empresa inválido."},
    {76, "76-Nome do banco inválido."},
    {77, "77-Código da remessa inválido"},
    {78, "78-Data/hora de geração do arquivo inválida."},
    {79, "79-Número sequencial do arquivo inválido."},
    {80, "80-Versão do layout do arquivo inválida."},
    {81, "81-Literal \u2018REMESSA-TESTE\u2019 válida somente para fase de testes."},
    {82, "82-Literal \u2018REMESSA-TESTE\u2019 obrigatório para fase de testes."},
    {83, "83-Tipo/número de inscrição da empresa inválido."},
    {84, "84-Tipo de operação inválido."},
    {85, "85-Tipo de serviço inválido."},
    {86, "86-Forma de lançamento inválida."},
    {87, "87-Número da remessa inválido."},
    {88, "88-Número da remessa menor ou igual ao da remessa anterior."},
    {89, "89-Lote de serviço divergente."},
    {90, "90-Número sequencial do registro inválido."},
    {91, "91-Erro na sequência de segmento do registro detalhe."},
    {92, "92-Código de movimento divergente entre grupo de segmentos."},
    {93, "93-Quantidade de registros no lote inválida."},
    {94, "94-Quantidade de registros no lote divergente."},
    {95, "95-Quantidade de lotes no arquivo inválida."},
    {96, "96-Quantidade de lotes no arquivo divergente."},
    {97, "97-Quantidade de registros no arquivo inválida."},
    {98, "98-Quantidade de registros no arquivo divergente."},
};

const Texto kCanais[] = {
    {2, "02-Casas Lotéricas."},
    {3, "03-Liquidação no próprio Banco."},
    {4, "04-Compensação Eletrônica."},
    {5, "05-Compensação Convencional."},
    {6, "06-Outros Canais."},
    {7, "07-Correspondente Não Bancário."},
    {8, "08-Em Cartório."},
    {9, "09-Comandada Banco."},
    {10, "10-Comandada Cliente Arquivo."},
};

const Texto kTarifas[] = {
    {1, "01-Tarifa de Extrato de Posição"},
    {2, "02-Tarifa de Manutenção de Título Vencido"},
    {3, "03-Tarifa de Sustação"},
    {4, "04-Tarifa de Protesto"},
    {5, "05-Tarifa de Outras Instruções"},
    {6, "06-Tarifa de Outras Ocorrências"},
    {7, "07-Tarifa de Envio de Duplicata ao Sacado"},
    {8, "08-Custas de Protesto"},
    {9, "09-Custas de Sustação de Protesto"},
    {10, "10-Custas de Cartório Distribuidor"},
    {11, "11-Custas de Edital"},
};

const struct {
    int codigo;
    T tipo;
} kCaixaSICOBRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {11, T::toRemessaDispensarJuros},
    {12, T::toRemessaAlterarNomeEnderecoSacado},
    {31, T::toRemessaOutrasOcorrencias},
    {32, T::toRemessaCancelarDesconto},
};

QString DeOcorrencia(bool c240, int codigo)
{
    return c240 ? TextoDe(kRetorno240, codigo) : TextoDe(kRetorno400, codigo);
}

QString PessoaSacado(TDODaPessoa pessoa, const QString& semCodigo)
{
    switch (pessoa) {
    case TDODaPessoa::pFisica: return u"1"_s;
    case TDODaPessoa::pJuridica: return u"2"_s;
    case TDODaPessoa::pOutras: return u"9"_s;
    default: return semCodigo;
    }
}

qint64 CaixaSICOBDiasEntre(const QDate& a, const QDate& b)
{
    return std::llabs(a.daysTo(b));
}

int CaixaSICOBNumeroEstrito(const QString& texto)
{
    qint64 valor = 0;
    if (texto.trimmed() != texto || !StrIsInteger(texto, &valor))
        throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(texto));
    return int(valor);
}

void CaixaSICOBAdicionarMotivo(TDODaTitulo& titulo, const QString& codigo, const QString& descricao)
{
    titulo.MotivoRejeicaoComando.append(codigo);
    titulo.DescricaoMotivoRejeicaoComando.append(descricao.isEmpty() ? codigo : descricao);
}

} // namespace

TDODaCaixaEconomicaSICOB::TDODaCaixaEconomicaSICOB(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Digito = 0;
    Nome = u"Caixa Economica Federal"_s;
    Numero = 104;
    TamanhoMaximoNossoNum = 0;
    TamanhoAgencia = 5;
    TamanhoConta = 8;
    OrientacoesBanco.clear();
    OrientacoesBanco.append(u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                            "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                            "Ouvidoria: 0800 725 7474\r\n"
                            "     caixa.gov.br      "_s);
}

QString TDODaCaixaEconomicaSICOB::TextoLocalPagamento()
{
    return u"Preferencialmente nas Casas Lotéricas até o valor limite"_s;
}

void TDODaCaixaEconomicaSICOB::ValidarDigitoAgencia() {}

// ---------------------------------------------------------------- nosso número and barcode

QString TDODaCaixaEconomicaSICOB::Resto11(const QString& digitos)
{
    CalcDigito.Reset();
    CalcDigito.MultiplicadorInicial = 9;
    CalcDigito.MultiplicadorFinal = 2;
    CalcDigito.Documento = digitos;
    CalcDigito.Calcular();
    const int resto = CalcDigito.ModuloFinal();
    return resto == 10 ? u"0"_s : QString::number(resto);
}

QString TDODaCaixaEconomicaSICOB::Complemento11(const QString& digitos)
{
    CalcDigito.Reset();
    CalcDigito.Documento = digitos;
    CalcDigito.Calcular();
    return QString::number(CalcDigito.DigitoFinal());
}

int TDODaCaixaEconomicaSICOB::PrefixoConvenio() const
{
    return StrToIntDef(Cedente().Convenio.left(3), 0);
}

int TDODaCaixaEconomicaSICOB::AjustarNossoNumero(const QString& carteira, const QString&, const QString& convenio)
{
    return StrToIntDef(convenio.left(3), 0) == 870 && carteira == u"SR"_s ? 15 : 10;
}

QString TDODaCaixaEconomicaSICOB::NossoNumeroCompleto(const TDODaTitulo& titulo)
{
    const QString n = OnlyNumber(titulo.NossoNumero());
    const QString& carteira = titulo.Carteira();
    if (carteira == u"SR"_s) {
        if (PrefixoConvenio() == 870 && Cedente().TipoCarteira == TDODaTipoCarteira::tctEletronica)
            return u"8"_s + doda::PadLeft(n.right(14), 14, u' ');
        return u"82"_s + doda::PadLeft(n.right(8), 8, u' ');
    }
    if (carteira == u"CS"_s)
        return doda::PadLeft(n.right(10), 10, u'0');
    return u"9"_s + doda::PadLeft(n.right(9), 9, u'0');
}

QString TDODaCaixaEconomicaSICOB::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    return Resto11(OnlyNumber(NossoNumeroCompleto(titulo)));
}

QString TDODaCaixaEconomicaSICOB::DigitoCodigoCedente(bool comAgencia)
{
    const TDODaCedente& c = Cedente();
    return Complemento11(comAgencia ? c.Agencia().right(4) + c.CodigoCedente.right(11) : c.CodigoCedente.right(8));
}

QString TDODaCaixaEconomicaSICOB::DigitoAgenciaConta(bool codigoLongo)
{
    const TDODaCedente& c = Cedente();
    return Complemento11(c.Agencia() + doda::PadLeft(c.CodigoCedente.right(8), codigoLongo ? 12 : 8, u'0'));
}

QString TDODaCaixaEconomicaSICOB::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const QString fator = CalcularFatorVencimento(titulo.Vencimento());
    const QString nc = NossoNumeroCompleto(titulo);
    const QString b = doda::PadLeft(c.CodigoCedente.right(11), 11, u'0');
    const QString a = c.Agencia().right(4);
    const QString campo = nc.size() <= 11 ? QString(nc + a + b) : QString(b.right(5) + a + u"87"_s + nc.right(14));
    // A short agency or a blank in a never-set nosso número would shift the barcode.
    bool digitos = campo.size() == 25;
    for (const QChar ch : campo)
        digitos = digitos && ch >= u'0' && ch <= u'9';
    if (!digitos)
        throw EDODaBoleto(u"O campo livre do código de barras da %1 tem de ter 25 dígitos: \"%2\""_s.arg(Nome, campo));
    const QString codigo = IntToStrZero(Numero, 3) + u'9' + fator
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                           + campo;
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaCaixaEconomicaSICOB::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return NossoNumeroCompleto(titulo) + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaCaixaEconomicaSICOB::AgenciaCodigo()
{
    const TDODaCedente& c = Cedente();
    const QString& codigo = c.CodigoCedente;
    const qsizetype inicio = codigo.size() - 11;
    return c.Agencia().right(4) + u'.' + codigo.mid(inicio < 0 ? 0 : inicio, 3) + u'.' + codigo.right(8) + u'-'
           + DigitoCodigoCedente(true);
}

QString TDODaCaixaEconomicaSICOB::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    return AgenciaCodigo();
}

int TDODaCaixaEconomicaSICOB::NumeroCarteira(const QString& carteira)
{
    if (carteira == u"CR"_s)
        return 12;
    if (carteira == u"SR"_s)
        return 14;
    if (carteira == u"DE"_s)
        return 41;
    return 11;
}

// ---------------------------------------------------------------- code book

TDODaTipoOcorrencia TDODaCaixaEconomicaSICOB::CodigoParaTipoOcorrencia(int codigo)
{
    return IsCNAB240() ? TipoDe(kRetorno240, codigo, T::toTipoOcorrenciaNenhum)
                       : TipoDe(kRetorno400, codigo, T::toTipoOcorrenciaNenhum);
}

QString TDODaCaixaEconomicaSICOB::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return IsCNAB240() ? CodigoDe(kRetorno240, tipo, QString()) : CodigoDe(kRetorno400, tipo, QString());
}

QString TDODaCaixaEconomicaSICOB::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return DeOcorrencia(IsCNAB240(), StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0));
}

QString TDODaCaixaEconomicaSICOB::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    switch (tipo) {
    case T::toRetornoRegistroConfirmado:
    case T::toRetornoRegistroRecusado:
    case T::toRetornoInstrucaoRejeitada:
    case T::toRetornoAlteracaoOutrosDadosRejeitada: return TextoDe(kRejeicoes, motivo);
    case T::toRetornoBaixado:
    case T::toRetornoLiquidado:
    case T::toRetornoLiquidadoAposBaixaOuNaoRegistro: return TextoDe(kCanais, motivo);
    case T::toRetornoDebitoTarifas: return TextoDe(kTarifas, motivo);
    default: return QString();
    }
}

TDODaTipoOcorrencia TDODaCaixaEconomicaSICOB::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    for (const auto& r : kCaixaSICOBRemessa)
        if (r.codigo == codigo)
            return r.tipo;
    return T::toRemessaRegistrar;
}

// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaCaixaEconomicaSICOB::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    TDODaBoleto& boleto = Boleto();
    const TDODaCedente& c = Cedente();
    FSequenciaLote = 0;
    const QString insc = c.TipoInscricao == TDODaPessoaCedente::pFisica ? u"1"_s : u"2"_s;
    const QString documento = OnlyCPFCNPJAlphaNum(c.CNPJCPF());
    const QString agencia4 = OnlyNumber(c.Agencia().right(4));
    const QString dvcA = DigitoCodigoCedente(true);
    const QString dvc = DigitoCodigoCedente(false);
    const QString dvac8 = DigitoAgenciaConta(false);
    const QString code8 = c.CodigoCedente.right(8);
    const QDateTime agora = boleto.Agora();

    TDODaRegistroCNAB a = Registro(u"Header de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0000"_s)
        .Fixo(8, 8, u"0"_s)
        .Brancos(9, 17)
        .Fixo(18, 18, insc, u"Tipo de inscrição"_s)
        .Fixo(19, 32, doda::PadRight(documento, 14, u'0'), u"CNPJ/CPF"_s)
        .Num(33, 36, agencia4, u"Agência"_s)
        .Fixo(37, 47, doda::PadRight(c.CodigoCedente, 11, u'0'), u"Código do cedente"_s)
        .Num(48, 48, dvcA, u"Dígito do cedente"_s)
        .Brancos(49, 52)
        .Num(53, 57, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Num(58, 58, c.AgenciaDigito, u"Dígito da agência"_s)
        .Num(59, 70, code8, u"Código do cedente"_s)
        .Num(71, 71, dvc, u"Dígito do cedente"_s)
        .Fixo(72, 72, dvac8, u"Dígito da agência/conta"_s)
        .Alfa(73, 102, c.Nome, u"Nome da empresa"_s)
        .Alfa(103, 142, u"CAIXA ECONOMICA FEDERAL"_s, u"Nome do banco"_s)
        .Fixo(143, 143, u"1"_s)
        .Data(144, 151, agora.date(), u"Data de geração"_s)
        .Fixo(152, 157, agora.time().toString(u"hhmmss"_s), u"Hora de geração"_s)
        .Num(158, 163, numeroRemessa, u"Número da remessa"_s)
        .Fixo(164, 166, u"030"_s)
        .Fixo(167, 171, u"00000"_s)
        .Brancos(172, 191)
        .Alfa(192, 211, boleto.Homologacao ? u"REMESSA-TESTE"_s : u"REMESSA-PRODUCAO"_s, u"Uso da empresa"_s)
        .Brancos(212, 240);

    TDODaRegistroCNAB l = Registro(u"Header de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"1"_s)
        .Fixo(9, 9, u"R"_s)
        .Fixo(10, 11, u"01"_s)
        .Fixo(12, 13, u"00"_s)
        .Fixo(14, 16, u"020"_s)
        .Brancos(17, 17)
        .Fixo(18, 18, insc, u"Tipo de inscrição"_s)
        .Num(19, 33, documento, u"CNPJ/CPF"_s)
        .Num(34, 37, agencia4, u"Agência"_s)
        .Fixo(38, 48, doda::PadRight(c.CodigoCedente, 11, u'0'), u"Código do cedente"_s)
        .Num(49, 49, dvcA, u"Dígito do cedente"_s)
        .Brancos(50, 53)
        .Num(54, 58, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Num(59, 59, c.AgenciaDigito, u"Dígito da agência"_s)
        .Num(60, 71, code8, u"Código do cedente"_s)
        .Fixo(72, 72, dvc, u"Dígito do cedente"_s)
        .Fixo(73, 73, dvac8, u"Dígito da agência/conta"_s)
        .Alfa(74, 103, c.Nome, u"Nome da empresa"_s)
        .Brancos(104, 183)
        .Num(184, 191, numeroRemessa, u"Número da remessa"_s)
        .Data(192, 199, agora.date(), u"Data de gravação"_s)
        .Fixo(200, 207, u"00000000"_s)
        .Brancos(208, 240);
    return a.Texto() + u"\r\n"_s + l.Texto();
}

QString TDODaCaixaEconomicaSICOB::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();
    const QDate vencimento = titulo.Vencimento();

    QString mov = u"01"_s;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: mov = u"02"_s; break;
    case T::toRemessaConcederAbatimento: mov = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: mov = u"05"_s; break;
    case T::toRemessaConcederDesconto: mov = u"07"_s; break;
    case T::toRemessaCancelarDesconto: mov = u"08"_s; break;
    case T::toRemessaAlterarVencimento: mov = u"06"_s; break;
    case T::toRemessaProtestar: mov = u"09"_s; break;
    case T::toRemessaCancelarInstrucaoProtesto: mov = u"10"_s; break;
    case T::toRemessaDispensarJuros: mov = u"31"_s; break;
    default: break;
    }

    const QString nndv = NossoNumeroCompleto(titulo) + CalcularDigitoNossoNumero(titulo);
    QString emi;
    switch (c.ResponEmissao) {
    case TDODaResponEmissao::tbBancoEmite: emi = u"11"_s; break;
    case TDODaResponEmissao::tbBancoReemite: emi = u"41"_s; break;
    case TDODaResponEmissao::tbBancoNaoReemite: emi = u"52"_s; break;
    // Slips the bank printed beforehand are handed out by the beneficiary like its own.
    default: emi = u"22"_s; break;
    }
    static const char* const especies[] = {"CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE", "NCI", "NCR",
                                           "NP", "NPR", "TM", "TS", "NS", "RC", "FAT", "ND", "AP", "ME", "PC"};
    QString esp = u"99"_s;
    for (int i = 0; i < int(std::size(especies)); ++i)
        if (titulo.EspecieDoc == QLatin1String(especies[i]))
            esp = IntToStrZero(i + 1, 2);

    const bool juros = titulo.ValorMoraJuros > 0;
    const QDate dataJuros = !juros ? QDate() : (titulo.DataMoraJuros.isValid() ? titulo.DataMoraJuros : vencimento.addDays(1));
    const bool desconto = Positivo(titulo.ValorDesconto);
    const bool protesto = titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento;
    const bool baixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > vencimento;
    const bool multa = titulo.PercentualMulta > 0;
    const QDate dataMulta = !multa ? QDate() : (titulo.DataMulta.isValid() ? titulo.DataMulta : vencimento.addDays(1));
    const QString code8 = c.CodigoCedente.right(8);

    auto inicio = [&](TDODaRegistroCNAB& r, const QString& segmento) -> TDODaRegistroCNAB& {
        ++FSequenciaLote;
        return apoio::InicioSegmento(r, Numero, FSequenciaLote, segmento, mov);
    };

    TDODaRegistroCNAB p = Registro(u"Segmento P CNAB 240"_s, 240);
    inicio(p, u"P"_s)
        .Num(18, 22, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Num(23, 23, c.AgenciaDigito, u"Dígito da agência"_s)
        .Num(24, 35, code8, u"Código do cedente"_s)
        .Fixo(36, 36, DigitoCodigoCedente(false), u"Dígito do cedente"_s)
        .Fixo(37, 37, DigitoAgenciaConta(true), u"Dígito da agência/conta"_s)
        .Brancos(38, 46)
        .Num(47, 57, nndv, u"Nosso número"_s)
        .Fixo(58, 60, u"112"_s)
        .Fixo(61, 62, emi, u"Emissão"_s)
        .Alfa(63, 73, titulo.NumeroDocumento, u"Número do documento"_s)
        .Brancos(74, 77)
        .Data(78, 85, vencimento, u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(101, 105, u"00000"_s)
        .Fixo(106, 106, u"0"_s)
        .Alfa(107, 108, esp, u"Espécie do título"_s)
        .Fixo(109, 109, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s, u"Aceite"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(118, 118, juros ? u"1"_s : u"0"_s, u"Código de juros"_s)
        .Data(119, 126, dataJuros, u"Data de juros"_s)
        .Num(127, 141, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Fixo(142, 142, desconto ? u"1"_s : u"0"_s, u"Código do desconto"_s)
        .Data(143, 150, desconto ? titulo.DataDesconto : QDate(), u"Data do desconto"_s)
        .Valor(151, 165, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, TrimCtrl(titulo.SeuNumero).isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero, u"Seu número"_s)
        .Fixo(221, 221, protesto ? u"1"_s : u"3"_s, u"Código de protesto"_s)
        .Num(222, 223, protesto ? CaixaSICOBDiasEntre(vencimento, titulo.DataProtesto()) : 0, u"Dias de protesto"_s)
        .Fixo(224, 224, baixa ? u"1"_s : u"2"_s, u"Código de baixa"_s)
        .Num(225, 227, baixa ? CaixaSICOBDiasEntre(vencimento, titulo.DataBaixa) : 0, u"Dias para baixa"_s)
        .Fixo(228, 229, u"09"_s)
        .Brancos(230, 240);

    // A payer of no known kind is written as "0" (none given), never as a missing column.
    const QString pes = PessoaSacado(sacado.Pessoa, u"0"_s);
    TDODaRegistroCNAB q = Registro(u"Segmento Q CNAB 240"_s, 240);
    inicio(q, u"Q"_s)
        .Fixo(18, 18, pes, u"Tipo de inscrição do pagador"_s)
        .Num(19, 33, OnlyCPFCNPJAlphaNum(sacado.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(34, 73, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(74, 113, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento, u"Endereço do pagador"_s)
        .Alfa(114, 128, sacado.Bairro, u"Bairro do pagador"_s)
        .Num(129, 136, OnlyNumber(sacado.CEP), u"CEP do pagador"_s)
        .Alfa(137, 151, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(152, 153, sacado.UF, u"UF do pagador"_s)
        .Fixo(154, 154, PessoaSacado(sacado.Pessoa, u" "_s), u"Tipo de inscrição do avalista"_s)
        .Num(155, 169, OnlyCPFCNPJAlphaNum(avalista.CNPJCPF), u"CNPJ/CPF do avalista"_s)
        .Alfa(170, 209, avalista.NomeAvalista, u"Nome do avalista"_s)
        .Brancos(210, 240);

    TDODaRegistroCNAB r = Registro(u"Segmento R CNAB 240"_s, 240);
    inicio(r, u"R"_s)
        .Brancos(18, 65)
        .Fixo(66, 66, multa ? u"2"_s : u"0"_s, u"Código da multa"_s)
        .Data(67, 74, dataMulta, u"Data da multa"_s)
        .Num(75, 89, RoundToEven(titulo.PercentualMulta * 100), u"Multa"_s)
        .Brancos(90, 240);

    return p.Texto() + u"\r\n"_s + q.Texto() + u"\r\n"_s + r.Texto();
}

QString TDODaCaixaEconomicaSICOB::GerarTrailerRemessaCNAB240(QStringList& linhas)
{
    const qint64 entradas = linhas.size();
    FSequenciaLote = 0;
    TDODaRegistroCNAB l = Registro(u"Trailer de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"5"_s)
        .Brancos(9, 17)
        .Num(18, 23, entradas * 3 - 1, u"Quantidade de registros do lote"_s)
        .Zeros(24, 46)
        .Brancos(47, 69)
        .Zeros(70, 92)
        .Brancos(93, 240);
    TDODaRegistroCNAB a = Registro(u"Trailer de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"9999"_s)
        .Fixo(8, 8, u"9"_s)
        .Brancos(9, 17)
        .Fixo(18, 23, u"000001"_s)
        .Num(24, 29, (entradas - 1) * 3 + 4, u"Quantidade de registros do arquivo"_s)
        .Brancos(30, 240);
    return l.Texto() + u"\r\n"_s + a.Texto();
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaCaixaEconomicaSICOB::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Num(27, 42, OnlyNumber(AgenciaCodigo()), u"Código da empresa"_s)
        .Brancos(43, 46)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, u"C ECON FEDERAL"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 389)
        .Num(390, 394, numeroRemessa, u"Número da remessa"_s)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaCaixaEconomicaSICOB::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const QDate vencimento = titulo.Vencimento();

    const int cc = NumeroCarteira(titulo.Carteira());
    const bool semNosso = cc == 11 || (cc == 12 && c.ResponEmissao != TDODaResponEmissao::tbCliEmite);
    const QString nn = semNosso ? u"0000000000"_s : NossoNumeroCompleto(titulo);
    const QString dv = semNosso ? u" "_s : CalcularDigitoNossoNumero(titulo);

    QString mov = u"01"_s;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: mov = u"02"_s; break;
    case T::toRemessaConcederAbatimento: mov = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: mov = u"05"_s; break;
    case T::toRemessaCancelarDesconto: mov = u"32"_s; break;
    case T::toRemessaAlterarVencimento: mov = u"06"_s; break;
    case T::toRemessaProtestar: mov = u"09"_s; break;
    case T::toRemessaCancelarInstrucaoProtestoBaixa:
    case T::toRemessaCancelarInstrucaoProtesto: mov = u"10"_s; break;
    case T::toRemessaDispensarJuros: mov = u"11"_s; break;
    case T::toRemessaAlterarNomeEnderecoSacado: mov = u"12"_s; break;
    case T::toRemessaAlterarNumeroControle: mov = u"08"_s; break;
    case T::toRemessaOutrasOcorrencias: mov = u"31"_s; break;
    case T::toRemessaAlterarControleParticipante: mov = u"07"_s; break;
    default: break;
    }

    static const struct {
        const char* especie;
        const char* codigo;
    } especies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"LC", "08"}, {"DS", "12"}, {"ND", "13"}};
    QString esp = u"00"_s;
    for (const auto& e : especies)
        if (titulo.EspecieDoc == QLatin1String(e.especie))
            esp = QLatin1String(e.codigo);

    const bool protesto = titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento;
    if (!protesto)
        titulo.Instrucao1 = u"07"_s;
    const bool desconto = Positivo(titulo.ValorDesconto);
    const QString dataDesconto = !desconto ? u"000000"_s
                                 : titulo.DataDesconto > QDate(2000, 1, 1) ? titulo.DataDesconto.toString(u"ddMMyy"_s)
                                                                            : u"777777"_s;
    const QDate dataJuros = titulo.ValorMoraJuros > 0 ? titulo.DataMoraJuros : QDate();
    const QString msg = titulo.Mensagem.join(QString()).isEmpty() ? QString() : titulo.Mensagem.value(0);
    const qint64 multa = RoundToEven(titulo.PercentualMulta * titulo.ValorDocumento().toDouble() / 100.0);
    const QString endereco = TrimCtrl(sacado.Logradouro) + u", "_s + TrimCtrl(sacado.Numero) + u' '
                             + TrimCtrl(sacado.Complemento);

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, TrimCtrl(c.Convenio).size() > 6 ? u"7"_s : u"1"_s, u"Tipo de registro"_s)
        .Fixo(2, 3, c.TipoInscricao == TDODaPessoaCedente::pFisica ? u"01"_s : u"02"_s, u"Tipo de inscrição"_s)
        .Num(4, 17, OnlyCPFCNPJAlphaNum(c.CNPJCPF()), u"CNPJ/CPF da empresa"_s)
        .Num(18, 33, OnlyNumber(AgenciaCodigo()), u"Código da empresa"_s)
        .Brancos(34, 35)
        .Fixo(36, 37, u"00"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .AlfaDireita(63, 72, nn, u"Nosso número"_s)
        .Fixo(73, 73, dv, u"Dígito do nosso número"_s)
        .Brancos(74, 76)
        .Alfa(77, 106, msg, u"Mensagem"_s)
        .Num(107, 108, cc, u"Carteira"_s)
        .Fixo(109, 110, mov, u"Código de movimento"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, vencimento, u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(140, 142, u"104"_s)
        .Fixo(143, 147, u"00000"_s)
        .Fixo(148, 149, esp, u"Espécie do título"_s)
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s, u"Aceite"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Num(157, 158, titulo.Instrucao1, u"Instrução 1"_s)
        .Num(159, 160, titulo.Instrucao2, u"Instrução 2"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Fixo(174, 179, dataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, sacado.Pessoa == TDODaPessoa::pFisica ? u"01"_s : u"02"_s, u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyCPFCNPJAlphaNum(sacado.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, endereco, u"Endereço do pagador"_s)
        .Alfa(315, 326, sacado.Bairro, u"Bairro do pagador"_s)
        .AlfaDireita(327, 334, OnlyNumber(sacado.CEP), u"CEP do pagador"_s)
        .Alfa(335, 349, TrimCtrl(sacado.Cidade), u"Cidade do pagador"_s)
        .Alfa(350, 351, sacado.UF, u"UF do pagador"_s)
        .Data(352, 357, dataJuros, u"Data de juros"_s)
        .Num(358, 367, multa, u"Valor da multa"_s)
        .Alfa(368, 389, sacado.NomeSacado, u"Nome do pagador"_s)
        .Fixo(390, 391, u"00"_s)
        .Num(392, 393, protesto ? CaixaSICOBDiasEntre(vencimento, titulo.DataProtesto()) : 0, u"Dias de protesto"_s)
        .Fixo(394, 394, u"1"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}


// ---------------------------------------------------------------- return files

void TDODaCaixaEconomicaSICOB::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Alfa(143, 143) != u"2"_s)
        throw EDODaBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    // The batch header carries the beneficiary; a file cut before its trailer would lose its
    // last slip unseen.
    if (linhas.size() < 3 || TDODaLinhaCNAB(linhas.last()).Alfa(8, 8) != u"9"_s)
        throw EDODaBoleto(boleto.NomeArqRetorno + u": a última linha não é o trailer do arquivo de retorno"_s);
    const RestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};
    const TDODaLinhaCNAB lote(linhas.at(1), 1);

    const QString agencia = TrimCtrl(h.Alfa(53, 57));
    const QString conta = TrimCtrl(h.Alfa(63, 70));
    const QString contaDigito = h.Alfa(72, 72);
    const QString nome = TrimCtrl(h.Alfa(73, 102));
    boleto.DataArquivo = h.Data(144, 151);
    boleto.NumeroArquivo = h.Num(158, 163);
    if (lote.Num(200, 207) != 0)
        boleto.DataCreditoLanc = lote.Data(200, 207);
    cedente.TipoInscricao = lote.Num(18, 18) == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    const QString documento = cedente.TipoInscricao == TDODaPessoaCedente::pJuridica
                                  ? TrimCtrl(lote.Alfa(19, 33)).right(14)
                                  : TrimCtrl(lote.Alfa(23, 33)).right(11);
    ValidarCedenteRetorno(agencia, conta, documento, false);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = u"0"_s;
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
    }

    boleto.LimparListadeBoletos();
    TDODaTitulo* titulo = nullptr;
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        const QString segmento = l.Alfa(14, 14);
        if (segmento == u"T"_s) {
            titulo = &boleto.AdicionarTitulo();
            TamanhoMaximoNossoNum = AjustarNossoNumero(titulo->Carteira(), QString(), cedente.Convenio);
            titulo->SeuNumero = l.Alfa(59, 69);
            titulo->NumeroDocumento = l.Alfa(106, 130);
            titulo->SetNossoNumero(l.Alfa(47, 56).right(TamanhoMaximoNossoNum));
            titulo->OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(16, 17));
            const QString motivo = l.Alfa(214, 215);
            if (TrimCtrl(motivo) != u"00"_s)
                CaixaSICOBAdicionarMotivo(*titulo, motivo,
                                DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal().Tipo, StrToIntDef(motivo, 0)));
            titulo->SetVencimento(l.Data(74, 81));
            titulo->SetValorDocumento(l.Valor(82, 96));
            titulo->ValorDespesaCobranca = l.Valor(199, 213);
        } else if (segmento == u"U"_s && titulo) {
            if (l.Num(138, 145) != 0)
                titulo->DataOcorrencia = l.Data(138, 145);
            if (l.Num(146, 153) != 0)
                titulo->DataCredito = l.Data(146, 153);
            titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
            titulo->ValorDesconto = l.Valor(33, 47);
            titulo->ValorAbatimento = l.Valor(48, 62);
            titulo->ValorIOF = l.Valor(63, 77);
            titulo->ValorRecebido = l.Valor(78, 92);
            titulo->ValorOutrasDespesas = l.Valor(108, 122);
            titulo->ValorOutrosCreditos = l.Valor(123, 137);
        }
    }
}

void TDODaCaixaEconomicaSICOB::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw EDODaBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    if (linhas.size() < 2 || !linhas.last().startsWith(u'9'))
        throw EDODaBoleto(boleto.NomeArqRetorno + u": a última linha não é o trailer do arquivo de retorno"_s);
    const RestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};

    boleto.NumeroArquivo = h.Num(101, 107);
    boleto.DataArquivo = h.Data(95, 100);
    const QString agencia = TrimCtrl(h.Alfa(27, 30));
    const QString conta = TrimCtrl(h.Alfa(32, 39));
    ValidarCedenteRetorno(agencia, conta, QString(), false);
    cedente.Nome = TrimCtrl(h.Alfa(47, 76));
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito = h.Alfa(31, 31);
    cedente.SetConta(conta);
    cedente.ContaDigito = h.Alfa(40, 40);
    cedente.CodigoCedente = h.Alfa(150, 156);

    boleto.LimparListadeBoletos();
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        const QString registro = l.Alfa(1, 1);
        if (registro != u"1"_s && registro != u"7"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        const QString carteira = l.Alfa(107, 108);
        titulo.SetCarteira(carteira);
        TamanhoMaximoNossoNum = AjustarNossoNumero(titulo.Carteira(), QString(), cedente.Convenio);
        titulo.SeuNumero = l.Alfa(39, 63);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        const int ocorrencia = l.Num(109, 110);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(ocorrencia);
        if (ocorrencia >= 2 && ocorrencia <= 10) {
            const QString motivo = l.Alfa(87, 88);
            CaixaSICOBAdicionarMotivo(titulo, motivo, DescricaoMotivoRejeicao(titulo.OcorrenciaOriginal().Tipo, CaixaSICOBNumeroEstrito(motivo)));
        }
        titulo.DataOcorrencia = l.Data(111, 116);
        titulo.SetVencimento(l.Data(147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        // Columns 63-72 hold the ten-digit number and 73 its check digit, as the remittance
        // writes them: the eleven columns together never fit the slip's ten digits.
        titulo.SetNossoNumero(l.Alfa(63, 72));
        titulo.SetCarteira(carteira);
        titulo.ValorDespesaCobranca = l.Valor(183, 189);
        titulo.ValorOutrasDespesas = l.Valor(189, 201);
        if (l.Num(176, 181) != 0)
            titulo.DataCredito = l.Data(294, 299);
    }
}

} // namespace doda
