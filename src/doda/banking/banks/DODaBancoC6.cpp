#include "DODaBancoC6.h"

#include "DODaBancoApoio.h"

#include <cmath>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

const CodigoTipo kC6Remessa[] = {
    {1, T::toRemessaRegistrar},
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarUsoEmpresa},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaNaoProtestar},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {19, T::toRemessaCancelarInstrucaoProtesto},
    {31, T::toRemessaOutrasOcorrencias},
    {34, T::toRemessaBaixaporPagtoDiretoCedente},
    {90, T::toRemessaOutrasAlteracoes},
};

const Ocorrencia kC6Retorno[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, T::toRetornoAlteracaoDadosNovaEntrada, "04-Alteração de Dados (Entrada)"},
    {5, T::toRetornoAlteracaoDadosBaixa, "05-Alteração de Dados (Baixa)"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {7, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "07-Liquidação após Baixa"},
    {8, T::toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, T::toRetornoBaixaSimples, "09-Baixa Simples"},
    {10, T::toRetornoBaixadoViaArquivo, "10-Baixa comandada do cliente arquivo"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::toRetornoBaixaRejeitada, "15-Baixa rejeitada"},
    {16, T::toRetornoInstrucaoRejeitada, "16-Instrução rejeitada"},
    {17, T::toRetornoAlteracaoDadosRejeitados, "17-Alterações de dados rejeitados"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirma instrução de protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma instruão de sustação de protesto"},
    {21, T::toRetornoRecebimentoInstrucaoNaoProtestar, "21-Confirma instrução de não protestar"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Protesto enviado a cartório"},
    {32, T::toRetornoBaixaPorProtesto, "32-Baixa por ter sido protestado"},
    {35, T::toRetornoAlegacaoDoSacado, "35-Alegações do sacado"},
    {36, T::toRetornoCustasEdital, "36-Custas de Edital"},
    {37, T::toRetornoCustasSustacaoJudicial, "37-Custas de sustação judicial"},
    {38, T::toRetornoTituloSustadoJudicialmente, "38-Título sustado judicialmente"},
    {65, T::toRetornoChequePendenteCompensacao, "65-Pagamento com Cheque - Aguardando compensação"},
    {69, T::toRetornoChequeDevolvido, "69-Cancelamento de Liquidação por Cheque Devolvido"},
    {71, T::toRetornoDevolvidoPeloCartorio, "71-Protesto cancelado pelo Cartório"},
    {75, T::toRetornoLiquidadoParcialmente, "75-Pagamento Parcial"},
    {90, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "90-Instrução de Protesto Rejeitada"},
    {95, T::toRetornoAlteracaoUsoCedente, "95-Troca Uso Empresa"},
    {96, T::toRetornoTarifaExtratoPosicao, "96-Emissão Extrato Mov. Carteira"},
    {97, T::toRetornoDespesasSustacaoProtesto, "97-Tarifa de sustação de protesto"},
    {98, T::toRetornoDespesasProtesto, "98-Tarifa de protesto"},
    {99, T::toRetornoCustasProtesto, "99-Custas de protesto"},
};

// Reasons for refusing an entry.
const Texto kMotivosEntrada[] = {
    {9000, "9000-Data vencimento menor que o prazo de aceitação do título"},
    {9001, "9001-Sacado bloqueado por atraso"},
    {9002, "9002-Registro opcional inválido"},
    {9003, "9003-Cep sem praça de cobrança"},
    {9004, "9004-Prazo insuficiente para cobrança do título"},
    {9005, "9005-Campo numérico inválido"},
    {9006, "9006-Campo texto inválido"},
    {9007, "9007-Campo tipo data inválido"},
    {9008, "9008-Caractere inválido"},
    {9009, "9009-Cpf/Cnpj do sacado e emitente devem ser diferentes"},
    {9010, "9010-Data vencimento menor que a data de emissão"},
    {9011, "9011-Data emissão maior que a data atual"},
    {9012, "9012-Uf sacado inválido"},
    {9013, "9013-Uf emitente inválido"},
    {9014, "9014-Campo obrigatório não preenchido"},
    {9015, "9015-Cpf do sacado inválido"},
    {9016, "9016-Cnpj do sacado inválido"},
    {9017, "9017-O nome do sacado enviado não confere com o nome do sacado cadastrado"},
    {9018, "9018-Tipo do sacado inválido"},
    {9019, "9019-O sacado está bloqueado"},
    {9020, "9020-O endereço do sacado esta com o tamanho esta maior que o permitido"},
    {9021, "9021-Digito do nosso numero inválido"},
    {9022, "9022-Não existe faixa cadastrada para o banco e a conta"},
    {9023, "9023-O nosso numero esta fora da faixa cadastrada para o cedente"},
    {9052, "9052-Data de desconto 2 inválida"},
    {9081, "9081-Data de vencimento inválida"},
    {9084, "9084-Valor do título inválido"},
    {9085, "9085-Espécie do título inválida"},
    {9086, "9086-Código de aceite inválido"},
    {9087, "9087-Data de emissão inválida"},
    {9089, "9089-Carteira inválida para o cedente"},
    {9090, "9090-Entrada - nosso número já está sendo utilizado para mesmo banco/conta"},
    {9091, "9091-Número do documento não informado"},
    {9092, "9092-Nome do sacado não informado"},
    {9093, "9093-Endereço do sacado não informado"},
    {9097, "9097-Cidade do sacado não informada"},
    {9098, "9098-Cep do sacado não informado"},
    {9099, "9099-Valor de juros inválido"},
    {9100, "9100-Data de juros inválida"},
    {9101, "9101-Valor de multa inválido"},
    {9103, "9103-Data de multa inválida"},
    {9104, "9104-Dias para protesto inválido"},
    {9106, "9106-Valor de abatimento maior ou igual ao valor do título"},
    {9230, "9230-Tipo de multa inválido"},
    {9232, "9232-Percentual de multa inválido"},
    {9233, "9233-Data de desconto 3 inválida"},
    {9234, "9234-Valor de desconto 3 inválido"},
    {9235, "9235-Outros"},
    {9236, "9236-Recusado - Outros Motivos"},
    {9240, "9240-Valor de desconto 2 inválido"},
    {9250, "9250-Tipo de autorização para recebimento de valor divergente inválido"},
    {9251, "9251-Indicativo de valor ou percentual de pagamento divergente inválido"},
    {9252, "9252-Valor mínimo de pagamento inválido"},
    {9254, "9254-Valor máximo de pagamento inválido"},
    {9255, "9255-Valor mínimo maior que o valor máximo de pagamento"},
    {9258, "9258-Percentual mínimo de pagamento inválido"},
    {9259, "9259-Percentual máximo de pagamento inválido"},
    {9260, "9260-Percentual mínimo maior que o percentual máximo de pagamento"},
    {9261, "9261-Quantidade de pagamentos parciais inválida"},
    {9262, "9262-Quantidade de pagamentos parciais não permitida para o tipo de autorização"},
    {9263, "9263-Mínimo e Máximo tem que ser informado para o tipo de autorização de valor divergente igual a 2"},
    {9264, "9264-Mínimo e Máximo não devem ser informados para o tipo de autorização de valor divergente igual a 3"},
    {9265, "9265-Mínimo deve ser informado e Máximo não pode ser informado para o tipo de autorização de valor "
           "divergente igual a 4"},
    {9266, "9266-Fatura de cartão de crédito não permite pagamento divergente"},
    {9267, "9267-Fatura de cartão de crédito com dados inválidos"},
    {9999, "9999-Cep do sacado inválido"},
};

// Reasons shared by every kind.
const Texto kMotivosGerais[] = {
    {9024, "9024-Identificação do título inválida"},
    {9025, "9025-Ocorrência não permitida pois o título esta baixado"},
    {9026, "9026-Ocorrência não permitida pois o título esta liquidado"},
    {9027, "9027-Ocorrência não permitida pois o título esta em protesto"},
    {9028, "9028-Título não encontrado"},
    {9029, "9029-Ocorrência já solicitada para o título"},
    {9030, "9030-Valor do abatimento inválido"},
    {9031, "9031-Não existe abatimento a cancelar"},
    {9032, "9032-Nova data de vencimento inválida"},
    {9033, "9033-Nova data de vencimento igual à atual"},
    {9034, "9034-Título sem instrução de protesto"},
    {9035, "9035-Título já enviado a cartório"},
    {9036, "9036-Agência inválida"},
    {9037, "9037-Conta corrente inválida"},
    {9038, "9038-Cedente não cadastrado"},
    {9040, "9040-Cedente bloqueado"},
    {9041, "9041-Carteira não cadastrada para o cedente"},
    {9042, "9042-Uso da empresa inválido"},
    {9045, "9045-Valor do desconto inválido"},
    {9046, "9046-Valor do desconto maior ou igual ao valor do título"},
    {9047, "9047-Data de desconto maior que a data de vencimento"},
    {9049, "9049-Título em cartório não pode ser alterado"},
    {9050, "9050-Sustação de protesto não permitida"},
    {9051, "9051-Pedido de protesto não permitido para a espécie"},
    {9052, "9052-Data de desconto inválida"},
    {9053, "9053-Dias de protesto fora do prazo permitido"},
    {9054, "9054-Dados do sacado não podem ser alterados"},
    {9055, "9055-Cep do sacado sem praça de cobrança"},
    {9056, "9056-Nome do sacado inválido"},
    {9057, "9057-Endereço do sacado inválido"},
    {9058, "9058-Cidade do sacado inválida"},
    {9059, "9059-Código de ocorrência inválida ou inexistente"},
    {9060, "9060-Ocorrência não permitida para a carteira"},
    {9062, "9062-Valor de juros maior que o permitido"},
    {9063, "9063-Valor de multa maior que o permitido"},
    {9064, "9064-Data de multa menor que a data de vencimento"},
    {9065, "9065-Data de juros menor que a data de vencimento"},
    {9066, "9066-Tipo de desconto inválido"},
    {9067, "9067-Tipo de juros inválido"},
    {9068, "9068-Tipo de multa inválido"},
    {9070, "9070-Título em processo de baixa"},
    {9071, "9071-Título em processo de liquidação"},
    {9072, "9072-Alteração não permitida para título descontado"},
    {9073, "9073-Baixa não permitida para título descontado"},
    {9074, "9074-Instrução não permitida para título vencido"},
    {9075, "9075-Prazo de vencimento excede o permitido"},
    {9078, "9078-Seu número inválido"},
    {9079, "9079-Nosso número inválido"},
    {9083, "9083-Número de inscrição do cedente inválido"},
    {9107, "9107-Quantidade de registros inválida"},
    {9224, "9224-Carteira do Tipo G não pode inserir titulos"},
};

bool Antes2000(const QDate& data)
{
    return !data.isValid() || data < QDate(2000, 1, 1);
}

// A rounded amount of two decimals: above half up, below half down, exactly half (within 0.00001)
// to the even neighbour.
double Arredondar2(double valor)
{
    const double escala = valor * 100;
    const double inteiro = std::floor(escala);
    const double resto = escala - inteiro;
    double r;
    if (std::fabs(resto - 0.5) < 0.001)
        r = std::fmod(inteiro, 2.0) == 0 ? inteiro : inteiro + 1;
    else
        r = resto > 0.5 ? inteiro + 1 : inteiro;
    return r / 100;
}

} // namespace

TDODaBancoC6::TDODaBancoC6(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 336;
    Digito = 0;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 11;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 22;
    LayoutVersaoLote = 0;
    DensidadeGravacao.clear();
    ModuloMultiplicadorInicial = 2;
    ModuloMultiplicadorFinal = 7;
    CodigosMoraAceitos = u"01"_s;
    Nome = QStringLiteral("C6BANK");
}

QString TDODaBancoC6::FormatarDigitoNossoNumero()
{
    const int resto = CalcDigito.ModuloFinal();
    if (resto == 1)
        return u"P"_s;
    if (resto == 0)
        return u"0"_s;
    return QString::number(11 - resto);
}

QString TDODaBancoC6::MontarCampoLivre(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    return doda::PadLeft(OnlyNumber(c.CodigoCedente), 12, u'0') + titulo.NossoNumero() + titulo.Carteira()
           + (c.ResponEmissao == TDODaResponEmissao::tbCliEmite ? u"4"_s : u"3"_s);
}

QString TDODaBancoC6::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.NossoNumero();
}

QString TDODaBancoC6::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    qint64 codigo = 0;
    if (!StrIsInteger(c.CodigoCedente, &codigo))
        codigo = 0;
    return c.Agencia() + u" / "_s + QString::number(codigo);
}

void TDODaBancoC6::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const QString conta = c.Modalidade == u"2"_s ? QString(12, u'0') : doda::PadLeft(c.Conta() + c.ContaDigito, 12, u'0');
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Fixo(12, 19, u"COBRANCA"_s)
        .Brancos(20, 26)
        .Num(27, 38, c.CodigoCedente, u"Código do cedente"_s)
        .Brancos(39, 46)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Brancos(80, 94)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 108)
        .Fixo(109, 120, conta, u"Conta"_s)
        .Brancos(121, 386)
        .Num(387, 394, numeroRemessa, u"Número da remessa"_s)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

QString TDODaBancoC6::CodigoTipoPagamento(const TDODaTitulo& titulo) const
{
    switch (titulo.TipoPagamento) {
    case 0: return u"1"_s;
    case 1: return u"2"_s;
    case 3: return u"4"_s;
    default: return u"3"_s;
    }
}

void TDODaBancoC6::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const platform::Currency documento = titulo.ValorDocumento();

    // Interest per day.
    double juros = 0;
    if (titulo.ValorMoraJuros > 0) {
        switch (titulo.CodigoMoraJuros) {
        case TDODaCodigoJuros::cjTaxaMensal:
            juros = Arredondar2(documento.toDouble() / 100 * titulo.ValorMoraJuros / 30);
            break;
        case TDODaCodigoJuros::cjValorMensal: juros = Arredondar2(titulo.ValorMoraJuros / 30); break;
        case TDODaCodigoJuros::cjTaxaDiaria: juros = Arredondar2(documento.toDouble() / 100 * titulo.ValorMoraJuros); break;
        default: juros = titulo.ValorMoraJuros; break;
        }
    }
    const QString digito = CalcularDigitoNossoNumero(titulo);
    const QString ocorrencia = TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo);
    const QString especie = TDODaBancoClass::CodigoEspecieDocumento(titulo);
    const QString instrucoes = TDODaBancoClass::CodigoInstrucoesProtestoBaixa(titulo);
    const QString pessoa = TDODaBancoClass::CodigoTipoPessoaSacado(titulo);
    const double multa = TDODaBancoClass::ValorMulta(titulo);
    const QString inscricao = TDODaBancoClass::CodigoTipoInscricaoCedente();
    const QString conta = doda::PadLeft(c.Conta() + c.ContaDigito, 12, u'0');
    const QString documentoCedente = OnlyAlphaNum(c.CNPJCPF());

    // The message: its first 30 characters go in the detail, the rest stays for the message record.
    QString mensagem30;
    if (!titulo.Mensagem.isEmpty()) {
        QStringList partes;
        for (const QString& m : titulo.Mensagem)
            partes.append(m.trimmed());
        const QString junta = partes.join(u' ');
        mensagem30 = junta.left(30);
        const QString resto = junta.mid(30);
        titulo.Mensagem = resto.isEmpty() ? QStringList() : QStringList{resto};
    }
    const bool semQuantidade = titulo.QtdePagamentoParcial == 0 || titulo.TipoPagamento == 2;
    const QString seuNumero = titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero;
    const QString numeroDocumento = titulo.NumeroDocumento.isEmpty() ? titulo.SeuNumero : titulo.NumeroDocumento;

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 2, u"10"_s)
        .Fixo(3, 3, inscricao, u"Tipo de inscrição da empresa"_s)
        .Num(4, 17, documentoCedente, u"CNPJ/CPF da empresa"_s)
        .Fixo(18, 29, conta, u"Conta"_s)
        .Brancos(30, 37)
        .Alfa(38, 62, seuNumero, u"Uso da empresa"_s)
        .Fixo(63, 63, u"0"_s)
        .Fixo(64, 73, titulo.NossoNumero(), u"Nosso número"_s)
        .Fixo(74, 74, digito, u"Dígito do nosso número"_s)
        .Brancos(75, 82)
        .Num(83, 85, StrToIntDef(titulo.Carteira().trimmed(), 0) == 20 ? Numero : 0, u"Banco"_s)
        .Brancos(86, 106)
        .Num(107, 108, titulo.Carteira(), u"Carteira"_s)
        .Fixo(109, 110, ocorrencia, u"Ocorrência"_s)
        .Alfa(111, 120, numeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, documento, u"Valor do título"_s)
        .Brancos(140, 147)
        .AlfaDireita(148, 149, especie, u"Espécie"_s)
        .Fixo(150, 150, u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 160, instrucoes, u"Instruções"_s)
        .Valor(161, 173, platform::Currency(juros), u"Juros por dia"_s);
    if (Antes2000(titulo.DataDesconto) || titulo.ValorDesconto == platform::Currency())
        r.Brancos(174, 179);
    else
        r.Data(174, 179, titulo.DataDesconto, u"Data do desconto"_s);
    r.Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s);
    if (Antes2000(titulo.DataMulta))
        r.Zeros(193, 198);
    else
        r.Data(193, 198, titulo.DataMulta, u"Data da multa"_s);
    r.Brancos(199, 205)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, pessoa, u"Tipo de inscrição do sacado"_s)
        .Num(221, 234, OnlyAlphaNum(s.CNPJCPF), u"CNPJ/CPF do sacado"_s)
        .Alfa(235, 274, s.NomeSacado, u"Nome do sacado"_s)
        .Alfa(275, 314, s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento, u"Endereço do sacado"_s)
        .Alfa(315, 326, s.Bairro, u"Bairro do sacado"_s)
        .Alfa(327, 334, s.CEP, u"CEP do sacado"_s)
        .Alfa(335, 349, s.Cidade, u"Cidade do sacado"_s)
        .Alfa(350, 351, s.UF, u"UF do sacado"_s)
        .Alfa(352, 381, mensagem30, u"Mensagem"_s)
        .Fixo(382, 382, titulo.PercentualMulta > 0 ? u"2"_s : u"0"_s)
        .Num(383, 384, RoundToEven(multa), u"Multa"_s)
        .Brancos(385, 385);
    if (Antes2000(titulo.DataMoraJuros))
        r.Zeros(386, 391);
    else
        r.Data(386, 391, titulo.DataMoraJuros, u"Data dos juros"_s);
    r.Num(392, 393, titulo.DiasDeProtesto(), u"Dias de protesto"_s)
        .Brancos(394, 394)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);

    // Columns 401-710, built as the first 310 columns of a second record.
    auto valorOuBrancos = [](TDODaRegistroCNAB& e, int de, int ate, platform::Currency valor, const QString& campo) {
        if (Positivo(valor))
            e.Valor(de, ate, valor, campo);
        else
            e.Brancos(de, ate);
    };
    auto dataOuBrancos = [](TDODaRegistroCNAB& e, int de, int ate, const QDate& data, const QString& campo) {
        if (Antes2000(data))
            e.Brancos(de, ate);
        else
            e.Data(de, ate, data, campo);
    };
    auto limite = [](TDODaRegistroCNAB& e, int de, int ate, platform::Currency valor, double percentual,
                     const QString& campo) {
        if (valor == platform::Currency())
            e.Brancos(de, ate);
        else if (Positivo(valor))
            e.Valor(de, ate, valor, campo);
        else
            e.Valor(de, ate, platform::Currency(percentual), campo);
    };
    QString indicador = u" "_s;
    if (titulo.ValorMinPagamento != platform::Currency() && titulo.ValorMaxPagamento != platform::Currency())
        indicador = titulo.PercentualMinPagamento > 0 ? u"P"_s : u"V"_s;

    TDODaRegistroCNAB e = Registro(u"Detalhe CNAB 400 (colunas 401-710)"_s, 400);
    e.Num(1, 2, inscricao, u"Tipo de inscrição do beneficiário"_s)
        .Num(3, 16, documentoCedente, u"CNPJ/CPF do beneficiário"_s)
        .Alfa(17, 56, c.Nome, u"Nome do beneficiário"_s)
        .Alfa(57, 96, c.Logradouro + u' ' + c.NumeroRes + u' ' + c.Complemento, u"Endereço do beneficiário"_s)
        .Alfa(97, 111, c.Cidade, u"Cidade do beneficiário"_s)
        .Alfa(112, 113, c.UF, u"UF do beneficiário"_s)
        .Alfa(114, 121, OnlyNumber(c.CEP), u"CEP do beneficiário"_s)
        .Alfa(122, 241, s.Email, u"E-mail do sacado"_s);
    dataOuBrancos(e, 242, 247, titulo.DataDesconto2, u"Data do desconto 2"_s);
    valorOuBrancos(e, 248, 260, titulo.ValorDesconto2, u"Valor do desconto 2"_s);
    dataOuBrancos(e, 261, 266, titulo.DataDesconto3, u"Data do desconto 3"_s);
    valorOuBrancos(e, 267, 279, titulo.ValorDesconto3, u"Valor do desconto 3"_s);
    e.Fixo(280, 280, CodigoTipoPagamento(titulo))
        .Fixo(281, 281, indicador);
    limite(e, 282, 294, titulo.ValorMinPagamento, titulo.PercentualMinPagamento, u"Mínimo de pagamento"_s);
    limite(e, 295, 307, titulo.ValorMaxPagamento, titulo.PercentualMaxPagamento, u"Máximo de pagamento"_s);
    e.Brancos(308, 308);
    if (semQuantidade)
        e.Brancos(309, 310);
    else
        e.Num(309, 310, titulo.QtdePagamentoParcial, u"Quantidade de pagamentos"_s);
    e.Brancos(311, 400);

    linhas.append(Maiusculas(r.Texto() + e.Texto().left(310)));
    const QString mensagem = GerarRegistroMensagemCNAB400(titulo, static_cast<int>(linhas.size()));
    if (!mensagem.isEmpty())
        linhas.append(Maiusculas(mensagem));
}

QString TDODaBancoC6::GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia)
{
    QString texto = titulo.Mensagem.join(u' ');
    if (texto.isEmpty())
        return QString();
    const QString numeroDocumento = titulo.NumeroDocumento.isEmpty() ? titulo.SeuNumero : titulo.NumeroDocumento;
    TDODaRegistroCNAB r = Registro(u"Mensagem CNAB 400"_s, 400);
    r.Fixo(1, 1, u"2"_s);
    for (int i = 0; i < 4; ++i) {
        r.Alfa(2 + 80 * i, 81 + 80 * i, texto.left(80), u"Mensagem %1"_s.arg(i + 1));
        texto.remove(0, 80);
    }
    r.Brancos(322, 365)
        .Alfa(366, 375, numeroDocumento, u"Número do documento"_s)
        .Data(376, 381, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(382, 394, titulo.ValorDocumento(), u"Valor do título"_s)
        .Num(395, 400, sequencia + 1, u"Sequência do registro"_s);
    return r.Texto();
}

TDODaTipoOcorrencia TDODaBancoC6::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kC6Remessa, codigo, T::toRemessaRegistrar);
}

QString TDODaBancoC6::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kC6Remessa, tipo, u"01"_s);
}

QString TDODaBancoC6::GerarHeaderRemessaCNAB240(int)
{
    throw platform::Exception(u"Não permitido para o layout deste banco."_s);
}

void TDODaBancoC6::LerArquivoRetornoCNAB240(const QStringList&)
{
    throw platform::Exception(u"Não permitido para o layout deste banco."_s);
}

TDODaTipoOcorrencia TDODaBancoC6::CodigoParaTipoOcorrencia(int codigo)
{
    return TipoDe(kC6Retorno, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoC6::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kC6Retorno, tipo, u"02"_s);
}

QString TDODaBancoC6::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(kC6Retorno, StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0));
}

QString TDODaBancoC6::DescricaoMotivoRetorno(TDODaTipoOcorrencia tipo, const QString& codigo) const
{
    const int numero = StrToIntDef(codigo, 0);
    QString texto;
    if (tipo == T::toRetornoRegistroRecusado)
        texto = TextoDe(kMotivosEntrada, numero);
    if (texto.isEmpty())
        texto = TextoDe(kMotivosGerais, numero);
    if (texto.isEmpty())
        texto = IntToStrZero(numero, 4) + u" - Outros Motivos"_s;
    return texto;
}

void TDODaBancoC6::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const RestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, false);
    const TDODaLinhaCNAB primeiro(linhas.at(1), 1);

    // Read before anything changes, so that a refused file leaves the component as it was.
    const QDate dataArquivo = h.Num(125, 130) > 0 ? DataDe(h, 125, 130) : QDate();
    const QString codigo = h.Alfa(39, 50).trimmed();
    if (!boleto.LeCedenteRetorno && codigo != doda::PadLeft(cedente.CodigoCedente.trimmed(), 12, u'0'))
        throw platform::Exception(u"O Código de cedente do arquivo %1 não é o mesmo do componente %2."_s
                                      .arg(codigo, cedente.CodigoCedente));
    if (h.Num(125, 130) > 0)
        boleto.DataArquivo = dataArquivo;
    boleto.NumeroArquivo = h.Num(22, 26);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = h.Alfa(47, 76).trimmed();
        cedente.SetCNPJCPF(primeiro.Alfa(4, 17).trimmed());
        cedente.CodigoCedente = codigo;
        cedente.SetAgencia(u"0001"_s);
        cedente.SetConta(primeiro.Alfa(18, 28).trimmed());
        cedente.ContaDigito = primeiro.Alfa(29, 29).trimmed();
        cedente.TipoInscricao = primeiro.Num(2, 3) == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    }
    boleto.LimparListadeBoletos();

    static const struct {
        int codigo;
        const char* especie;
    } especies[] = {{1, "DM"}, {2, "NP"}, {3, "CH"}, {4, "LC"}, {5, "RC"}, {8, "AS"}, {12, "DS"}, {31, "CC"}, {99, "OUT"}};

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (!linhas.at(i).startsWith(u'1'))
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.SetNossoNumero(l.Alfa(63, 62 + TamanhoMaximoNossoNum));
        titulo.SetCarteira(l.Alfa(107, 108));
        titulo.NumeroDocumento = l.Alfa(117, 126);
        const T tipo = CodigoParaTipoOcorrencia(l.Num(109, 110));
        titulo.OcorrenciaOriginal().Tipo = tipo;
        if (tipo == T::toRetornoBaixaRejeitada || tipo == T::toRetornoInstrucaoRejeitada
            || tipo == T::toRetornoRegistroRecusado) {
            for (int coluna = 378; coluna <= 390; coluna += 4) {
                const QString motivo = l.Alfa(coluna, coluna + 3);
                if (motivo != u"0000"_s)
                    AdicionarMotivo(titulo, motivo, DescricaoMotivoRetorno(tipo, motivo));
            }
        }
        titulo.DataOcorrencia = DataDe(l, 111, 116);
        const int especie = l.Num(174, 175);
        for (const auto& e : especies)
            if (e.codigo == especie)
                titulo.EspecieDoc = QLatin1String(e.especie);
        switch (NumeroEstrito(l.Alfa(108, 108))) {
        case 1: titulo.CaracTitulo = TDODaCaracTitulo::tcSimples; break;
        case 2: titulo.CaracTitulo = TDODaCaracTitulo::tcVinculada; break;
        case 3: titulo.CaracTitulo = TDODaCaracTitulo::tcCaucionada; break;
        case 4: titulo.CaracTitulo = TDODaCaracTitulo::tcDescontada; break;
        default: break;
        }
        if (l.Num(147, 152) != 0)
            titulo.SetVencimento(DataDe(l, 147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        if (l.Num(296, 301) != 0)
            titulo.DataCredito = DataDe(l, 296, 301);
    }
}

} // namespace doda
