#include "DODaBancoNordeste.h"

#include "DODaBancoApoio.h"
#include "DODaBancoCodigosComuns.h"
#include "DODaBancoMotivosComuns.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

using comuns::kRemessa;

const CodigoTipo kNordesteRetorno[] = {
    {2, T::toRetornoRegistroConfirmado},
    {4, T::toRetornoAlteracaoUsoCedente},
    {6, T::toRetornoLiquidado},
    {7, T::toRetornoLiquidadoPorConta},
    {8, T::toRetornoLiquidadoEmCartorio},
    {9, T::toRetornoBaixaSimples},
    {10, T::toRetornoBaixaPorProtesto},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoBaixaAutomatica},
    {18, T::toRetornoAcertoDepositaria},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, T::toRetornoAcertoControleParticipante},
    {22, T::toRetornoAlteracaoSeuNumero},
    {51, T::toRetornoRegistroRecusado},
};

const Texto kNordesteDescricoes[] = {
    {2, "02-Entrada Confirmada"},
    {4, "04-Alteraçao"},
    {6, "06-Liquidação normal"},
    {7, "07-Pagamento por Conta"},
    {8, "08-Liquidação em Cartório"},
    {9, "09-Baixa Simples"},
    {10, "10-Devolvido/Protestado"},
    {11, "11-Titulo em Ser"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Baixa Automática"},
    {18, "18-Acerto de Depositária"},
    {19, "19-Confirmação de Protesto"},
    {20, "20-Confirmação de Sustar Protesto"},
    {21, "21-Acerto do Controle do Participante"},
    {22, "22-Alteração de Seu Número"},
    {51, "51-Entrada Rejeitada"},
};

// The bank's errors 01 to 77, flagged at the columns 280 to 356 of a return detail.
const char* const kErros[] = {
    "01-Falta valor do IOC.",
    "02-Não permite desconto/ abatimento.",
    "03-Código do serviço inválido",
    "04-Novo vencimento igual/ menor que o da entrada.",
    "05-Novo vencimento igual ao do Título.",
    "06-Espécie Documento Inválida.",
    "07-Espécie Documento Inexistente.",
    "08-Tipo Operação Inválida.",
    "09-Tipo Operação Inexistente.",
    "10-Contrato Proibido para esta Carteira.",
    "11-Falta Número do Contrato.",
    "12-Proibido Informar Tipo de Conta.",
    "13-Tipo de Conta do Contrato Inexistente.",
    "14-Dígito de Contrato não confere.",
    "15-Contrato Inexistente.",
    "16-Data de Emissão Inválida.",
    "17-Falta Valor do Título.",
    "18-Vencimento Inválido.",
    "19-Data Vencimento Anterior a Emissão.",
    "20-Falta Vencimento Desconto.",
    "21-Data Desconto Inválida.",
    "22-Data Desconto Posterior ao Vencimento.",
    "23-Falta Valor Desconto.",
    "24-Falta Mora-1-Dia.",
    "25-Banco/Agência Cobrador Inexistente.",
    "26-BCO/AGE Cobrador não Cadastrado.",
    "27-Código Pessoa Inválido.",
    "28-Falta CEP, Banco e Agência Cobrador.",
    "29-Falta Nome Sacado.",
    "30-Falta Endereço.",
    "31-Falta Cidade.",
    "32-Falta Estado.",
    "33-Estado Inválido.",
    "34-Falta CPF/ CGC do Sacado.",
    "35-Falta numeração - Bloquete emitido.",
    "36-Título Pré-Numerado já Existente.",
    "37-Dígito do Título Não Confere.",
    "38-Proibido Protestar.",
    "39-Proibido título pré-numerado p/ Correspondente.",
    "40-Dígito Cliente/ Contrato com Erro.",
    "41-Dígito Nosso Número com Erro.",
    "42-Título Inexistente.",
    "43-Título Liquidado.",
    "44-Título Não Pode Ser Baixado.",
    "45-Valor Nominal Incorreto.",
    "46-Proibido Taxa – Multa p/ Correspondente.",
    "47-Falta Tipo de Conta do Contrato.",
    "48-Tipo de Conta Inexistente.",
    "49-Dígito Contrato Não Confere.",
    "50-Dígito do Título Não Confere.",
    "51-Título Inexistente ou Liquidado.",
    "52-Valor Abatimento Inválido.",
    "53-Data Vencimento Inválida.",
    "54-Estado Inválido.",
    "55-Falta Tipo de Pessoa P/ Alteração de CGC/ CPF.",
    "56-CPF/ CGC com Erro.",
    "57-Data Emissão Inválida.",
    "58-Data Vencimento Desconto Inválida.",
    "59-Aceite Inválido para Espécie Documento.",
    "60-Não Aceite Inválido para Espécie Documento.",
    "61-Banco/ Agência Cobrador Inválido.",
    "62-Limite Operacional Não Cadastrado.",
    "63-Título já em situação de protesto.",
    "64-Proibido alterar vencimento título descontado.",
    "65-Proibido informar nosso número p/ cod. carteira.",
    "66-Falta vencimento desconto-2.",
    "67-Data desconto-2 inválida.",
    "68-Data desconto-2 posterior ao vencimento.",
    "69-Falta valor desconto-2.",
    "70-Data vencimento desconto-2 inválida.",
    "71-IOC maior que valor do título.",
    "72-CEP não pertence ao Estado.",
    "73-Seu número já existente.",
    "74-Moeda Inválida para o tipo de Operação.",
    "75-Moeda inexistente.",
    "76-Nosso número/ dígito com erro.",
    "77-Dias vencidos superior ao prazo de devolução.",
};
static_assert(std::size(kErros) == 77);

// 11 - remainder with weights 2 to 8, 0 for the remainders 0 and 1.
QString DigitoNordeste(const QString& digitos)
{
    const int r = CalcularModulo11(digitos, 8).resto;
    return r <= 1 ? u"0"_s : QString::number(11 - r);
}

QString DigitoConta(const TDODaCedente& c)
{
    return c.ContaDigito.isEmpty() ? u"0"_s : c.ContaDigito.left(1);
}

} // namespace

TDODaBancoNordeste::TDODaBancoNordeste(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 4;
    Digito = 3;
    TamanhoMaximoNossoNum = 7;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("Banco do Nordeste");
}

QString TDODaBancoNordeste::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    return DigitoNordeste(titulo.NossoNumero());
}

QString TDODaBancoNordeste::MontarCodigoCarteira(const QString& carteira)
{
    if (carteira == u"01"_s || carteira == u"04"_s)
        return u"21"_s;
    if (carteira == u"02"_s || carteira == u"05"_s)
        return u"41"_s;
    if (carteira == u"06"_s)
        return u"31"_s;
    if (carteira == u"I"_s)
        return u"51"_s;
    return carteira;
}

QString TDODaBancoNordeste::CodigoBarras44(const TDODaTitulo& titulo)
{
    TDODaTitulo& t = const_cast<TDODaTitulo&>(titulo);
    const TDODaCedente& c = Cedente();
    const QString campo = doda::PadLeft(OnlyNumber(c.Agencia()), 4, u'0') + doda::PadLeft(OnlyNumber(c.Conta()), 7, u'0')
                          + DigitoConta(c) + titulo.NossoNumero() + CalcularDigitoNossoNumero(t)
                          + MontarCodigoCarteira(titulo.Carteira()) + u"000"_s;
    // A barcode the bank cannot read is never printed: a carteira outside the table that is not
    // two characters, or an account digit that is no digit, would shift or spoil the free field.
    bool digitos = campo.size() == 25;
    for (const QChar ch : campo)
        digitos = digitos && ch >= u'0' && ch <= u'9';
    if (!digitos)
        throw EDODaBoleto(u"O campo livre do código de barras do Banco do Nordeste tem de ter 25 dígitos: \"%1\""_s.arg(campo));
    const QString corpo = CalcularFatorVencimento(titulo.Vencimento())
                          + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                          + campo;
    return u"0049"_s + CalcularDigitoModulo11(u"0049"_s + corpo) + corpo;
}

QString TDODaBancoNordeste::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.NossoNumero() + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoNordeste::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u" / "_s + c.Conta() + u'-' + c.ContaDigito;
}

QString TDODaBancoNordeste::CarteiraFormatada(const TDODaTitulo& titulo)
{
    return MontarCodigoCarteira(titulo.Carteira());
}

// ---------------------------------------------------------------- CNAB 400 remittance

TDODaTipoOcorrencia TDODaBancoNordeste::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kRemessa, codigo, T::toRemessaRegistrar);
}

void TDODaBancoNordeste::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Num(27, 30, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Fixo(31, 32, u"00"_s)
        .Num(33, 39, OnlyNumber(c.Conta()), u"Conta"_s)
        .Alfa(40, 40, DigitoConta(c), u"Dígito da conta"_s)
        .Brancos(41, 46)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Fixo(77, 79, u"004"_s)
        .Alfa(80, 94, u"B. DO NORDESTE"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoNordeste::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();

    const QString comando = CodigoDe(kRemessa, titulo.OcorrenciaOriginal().Tipo, u"01"_s);
    QString cobranca = u"I"_s;
    const bool bancoEmite = c.ResponEmissao == TDODaResponEmissao::tbBancoEmite;
    if (c.CaracTitulo == TDODaCaracTitulo::tcSimples)
        cobranca = bancoEmite ? u"1"_s : u"4"_s;
    else if (c.CaracTitulo == TDODaCaracTitulo::tcVinculada)
        cobranca = bancoEmite ? u"2"_s : u"5"_s;

    static const struct {
        const char* especie;
        const char* codigo;
    } especies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"ND", "11"}, {"DS", "12"}};
    QString especie = titulo.EspecieDoc;
    for (const auto& e : especies)
        if (titulo.EspecieDoc.trimmed() == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);

    const QString i1 = titulo.Instrucao1.trimmed();
    const QString i2 = titulo.Instrucao2.trimmed();
    const QString instrucoes = i1.isEmpty() && i2.isEmpty()
                                   ? u"0000"_s
                                   : doda::PadLeft(i1, 2, u'0') + doda::PadLeft(i2, 2, u'0');

    double multa = titulo.PercentualMulta;
    if (titulo.MultaValorFixo)
        multa = Positivo(titulo.ValorDocumento()) ? titulo.PercentualMulta / titulo.ValorDocumento().toDouble() * 100 : 0;

    QString tipoSacado = u"99"_s;
    if (s.Pessoa == TDODaPessoa::pFisica)
        tipoSacado = u"01"_s;
    else if (s.Pessoa == TDODaPessoa::pJuridica)
        tipoSacado = u"02"_s;
    const QDate dataDesconto = titulo.DataDesconto.isValid() && titulo.DataDesconto >= QDate(2000, 1, 1)
                                   ? titulo.DataDesconto : QDate();

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Brancos(2, 17)
        .Num(18, 21, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Fixo(22, 23, u"00"_s)
        .Num(24, 30, OnlyNumber(c.Conta()), u"Conta"_s)
        .Alfa(31, 31, DigitoConta(c), u"Dígito da conta"_s)
        .Num(32, 33, static_cast<qint64>(multa), u"Percentual de multa"_s)
        .Brancos(34, 37)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Num(63, 69, titulo.NossoNumero(), u"Nosso número"_s)
        .Fixo(70, 70, CalcularDigitoNossoNumero(titulo), u"Dígito do nosso número"_s)
        .Zeros(71, 80)
        .Zeros(81, 86)
        .Valor(87, 99, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Brancos(100, 107)
        .Fixo(108, 108, cobranca, u"Código da cobrança"_s)
        .Fixo(109, 110, comando, u"Código do comando"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Zeros(140, 146)
        .Brancos(147, 147)
        .Alfa(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"S"_s : u"N"_s, u"Aceite"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 160, instrucoes, u"Instruções"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Data(174, 179, dataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, tipoSacado, u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(s.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, s.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, s.Logradouro + u' ' + s.Numero, u"Endereço do pagador"_s)
        .Alfa(315, 326, s.Complemento, u"Complemento do pagador"_s)
        // The CEP's digits: a hyphen typed in it would push the last digit out of the field.
        .Alfa(327, 334, OnlyNumber(s.CEP), u"CEP do pagador"_s)
        .Alfa(335, 349, s.Cidade, u"Cidade do pagador"_s)
        .Alfa(350, 351, s.UF, u"UF do pagador"_s)
        .Alfa(352, 391, titulo.Mensagem.value(0), u"Mensagem"_s)
        .Num(392, 393, titulo.DiasDeProtesto() > 0 ? titulo.DiasDeProtesto() : 99, u"Dias de protesto"_s)
        .Fixo(394, 394, u"0"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}


// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoNordeste::CodigoParaTipoOcorrencia(int codigo)
{
    return TipoDe(kNordesteRetorno, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoNordeste::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kNordesteRetorno, tipo, u"02"_s);
}

QString TDODaBancoNordeste::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(kNordesteDescricoes, TipoOcorrenciaParaCodigo(tipo).toInt());
}

QString TDODaBancoNordeste::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    const QString texto = MotivoComum(tipo, motivo);
    // The code in two digits; a longer one keeps its first two.
    return texto.isEmpty() ? doda::PadLeft(QString::number(motivo), 2, u'0').left(2) + u" - Outros Motivos"_s : texto;
}

QString TDODaBancoNordeste::DescricaoErroPosicao(int coluna)
{
    const int i = coluna - 280;
    return i >= 0 && i < int(std::size(kErros)) ? QString::fromUtf8(kErros[i]) : QString();
}

// ---------------------------------------------------------------- return file

void TDODaBancoNordeste::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const RestaurarLayout restaurar(*this);
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, false);

    const QString agencia = h.Alfa(27, 30).trimmed();
    const QString conta = h.Alfa(33, 39).trimmed();
    const QString contaDigito = h.Alfa(40, 40);
    const QString nome = h.Alfa(47, 76).trimmed();
    if (h.Alfa(95, 96) != u"00"_s)
        boleto.DataArquivo = DataDe(h, 95, 100);
    boleto.NumeroArquivo = h.Num(109, 113);
    if (h.Alfa(120, 121) != u"00"_s)
        boleto.DataCreditoLanc = DataDe(h, 120, 125);

    const TDODaLinhaCNAB d1(linhas.at(1), 1);
    const int inscricao = d1.Num(2, 3);
    // Blank in a file of only a header and a trailer: nothing to check or take.
    const QString documento = (inscricao == 11 ? d1.Alfa(7, 17) : d1.Alfa(4, 17)).trimmed();
    ValidarCedenteRetorno(agencia, conta, documento, false);

    // The person kind first: the CNPJ/CPF setter reads a document by it.
    if (inscricao == 1 || inscricao == 11)
        cedente.TipoInscricao = TDODaPessoaCedente::pFisica;
    else if (inscricao == 2 || inscricao == 14)
        cedente.TipoInscricao = TDODaPessoaCedente::pJuridica;
    cedente.Nome = nome;
    if (!documento.isEmpty())
        cedente.SetCNPJCPF(documento);
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito = u"0"_s;
    cedente.SetConta(conta);
    cedente.ContaDigito = contaDigito;

    boleto.LimparListadeBoletos();
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(1, 1) != u"1"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(109, 110));
        const bool liquidado = titulo.OcorrenciaOriginal().Tipo == T::toRetornoLiquidado;
        for (int coluna = 280; coluna <= 356; ++coluna) {
            if (liquidado && coluna >= 296 && coluna <= 301)
                continue;
            if (l.Alfa(coluna, coluna) == u"1"_s)
                titulo.DescricaoMotivoRejeicaoComando.append(DescricaoErroPosicao(coluna));
        }
        if (l.Alfa(111, 112) != u"00"_s)
            titulo.DataOcorrencia = DataDe(l, 111, 116);
        if (l.Alfa(147, 148) != u"00"_s)
            titulo.SetVencimento(DataDe(l, 147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        titulo.ValorOutrasDespesas = l.Valor(189, 201);
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.SetNossoNumero(l.Alfa(63, 69));
        titulo.SetCarteira(l.Alfa(108, 108));
        if (liquidado && l.Num(296, 301) != 0)
            titulo.DataCredito = DataDe(l, 296, 301);
    }
}

} // namespace doda
