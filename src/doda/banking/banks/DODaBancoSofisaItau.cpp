#include "DODaBancoSofisaItau.h"

#include "DODaBancoApoio.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

const Ocorrencia kSofisaItauOcorrencias[] = {
    {1, T::toRetornoEntradaConfirmadaNaCip, "01-Confirma Entrada Título na CIP"},
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {5, T::toRetornoDadosAlterados, "05-Campo Livre Alterado"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {8, T::toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, T::toRetornoBaixaAutomatica, "09-Baixa Automática"},
    {10, T::toRetornoBaixaPorTerSidoLiquidado, "10-Baixa por ter sido liquidado"},
    {12, T::toRetornoAbatimentoConcedido, "12-Confirma Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::toRetornoBaixaRejeitada, "15-Baixa Rejeitada"},
    {16, T::toRetornoInstrucaoRejeitada, "16-Instrução Rejeitada"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirma Recebimento de Ordem de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma Recebimento de Ordem de Sustação"},
    {22, T::toRetornoDadosAlterados, "22-Seu número alterado"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Título enviado para cartório"},
    {24, T::toRetornoRecebimentoInstrucaoNaoProtestar, "24-Confirma recebimento de ordem de não protestar"},
    {28, T::toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas – Correspondentes"},
    {40, T::toRetornoTarifaDeRelacaoDasLiquidacoes, "40-Tarifa de Entrada (debitada na Liquidação)"},
    {43, T::toRetornoBaixaPorProtesto, "43-Baixado por ter sido protestado"},
    {96, T::toRetornoDebitoMensalTarifasOutrasInstrucoes, "96-Tarifa Sobre Instruções – Mês anterior"},
    {97, T::toRetornoTarifaMensalBaixasCarteira, "97-Tarifa Sobre Baixas – Mês Anterior"},
    {98, T::toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, "98-Tarifa Sobre Entradas – Mês Anterior"},
    {99, T::toRetornoDebitoMensalTarifasSustacaoProtestos,
     "99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
};

const CodigoTipo kInstrucao[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaNaoProtestar},
    {18, T::toRemessaCancelarInstrucaoProtesto},
};

// A CNPJ or CPF the validator accepts, else empty (written as zeros).
QString DocumentoValido(const QString& documento)
{
    const QString d = OnlyAlphaNum(documento);
    try {
        if (d.size() == 11)
            ValidarCPF(d);
        else
            ValidarCNPJ(d);
    } catch (const std::exception&) {
        return QString();
    }
    return d;
}

// Puts the layout's bank number back when a reading ends, failed or not.
struct RestaurarNumero {
    TDODaBancoClass& layout;
    int numero;
    ~RestaurarNumero() { layout.Numero = numero; }
};

// The beneficiary as it was: Itaú's reader takes name, document, agency and account from the file,
// which only a reading with LeCedenteRetorno may do.
class GuardarCedente {
public:
    GuardarCedente(TDODaCedente& cedente, bool ativo)
        : FCedente(cedente), FAtivo(ativo), FNome(cedente.Nome), FDocumento(cedente.CNPJCPF()),
          FTipo(cedente.TipoInscricao), FAgencia(cedente.Agencia()), FAgenciaDigito(cedente.AgenciaDigito),
          FConta(cedente.Conta()), FContaDigito(cedente.ContaDigito)
    {
    }
    ~GuardarCedente()
    {
        if (!FAtivo)
            return;
        FCedente.Nome = FNome;
        FCedente.TipoInscricao = FTipo;
        try {
            FCedente.SetCNPJCPF(FDocumento);
        } catch (const std::exception&) {
        }
        FCedente.SetAgencia(FAgencia);
        FCedente.AgenciaDigito = FAgenciaDigito;
        FCedente.SetConta(FConta);
        FCedente.ContaDigito = FContaDigito;
    }
    GuardarCedente(const GuardarCedente&) = delete;
    GuardarCedente& operator=(const GuardarCedente&) = delete;

private:
    TDODaCedente& FCedente;
    bool FAtivo;
    QString FNome, FDocumento;
    TDODaPessoaCedente FTipo;
    QString FAgencia, FAgenciaDigito, FConta, FContaDigito;
};

} // namespace

TDODaBancoSofisaItau::TDODaBancoSofisaItau(TDODaBanco* AOwner) : TDODaBancoItau(AOwner)
{
    NumeroCorrespondente = 637;
    Nome = QStringLiteral("BANCO SOFISA SA");
}

TDODaTipoOcorrencia TDODaBancoSofisaItau::CodigoParaTipoOcorrencia(int codigo)
{
    return TipoDe(kSofisaItauOcorrencias, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoSofisaItau::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(kSofisaItauOcorrencias, StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0));
}

QString TDODaBancoSofisaItau::GerarHeaderRemessaCNAB240(int)
{
    throw platform::Exception(u"Não permitido para o layout deste banco."_s);
}

void TDODaBancoSofisaItau::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Alfa(27, 46, Cedente().CodigoTransmissao, u"Código de transmissão"_s)
        .Alfa(47, 76, Cedente().Nome, u"Nome da empresa"_s)
        .Fixo(77, 79, u"637"_s)
        .Fixo(80, 94, u"BANCO SOFISA SA"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoSofisaItau::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    if (StrToIntDef(titulo.Carteira(), 0) != 109)
        throw platform::Exception(u"Carteira não permitida, aceita por enquanto apenas carteira 109(Código 4)."_s);
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const QDate vencimento = titulo.Vencimento();

    static const struct {
        const char* especie;
        const char* codigo;
    } especies[] = {{"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"},
                    {"RC", "05"}, {"AP", "08"}, {"DS", "12"}, {"99", "99"}};
    QString especie = titulo.EspecieDoc;
    for (const auto& e : especies)
        if (titulo.EspecieDoc.trimmed() == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);

    qint64 diasProtesto = 0;
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento) {
        diasProtesto = vencimento.daysTo(titulo.DataProtesto());
        if (titulo.Instrucao1.trimmed() != u"06"_s && titulo.Instrucao2.trimmed() != u"06"_s) {
            if (titulo.Instrucao1.trimmed().isEmpty())
                titulo.Instrucao1 = u"06"_s;
            else
                titulo.Instrucao2 = u"06"_s;
        }
    }
    const qint64 diasMulta = titulo.DataMulta.isValid() && titulo.DataMulta > vencimento
                                 ? vencimento.daysTo(titulo.DataMulta) : 0;
    const qint64 multa = RoundToEven(titulo.PercentualMulta * (titulo.MultaValorFixo ? 100 : 10000));
    const QString tipoSacado = s.Pessoa == TDODaPessoa::pFisica     ? u"01"_s
                               : s.Pessoa == TDODaPessoa::pJuridica ? u"02"_s
                                                                    : u"99"_s;
    const QString chave = titulo.ListaDadosNFe().Count() > 0 ? titulo.ListaDadosNFe()[0].ChaveNFe : QString(44, u'0');
    const QDate dataDesconto = titulo.DataDesconto.isValid() && titulo.DataDesconto >= QDate(2000, 1, 1)
                                   ? titulo.DataDesconto : QDate();

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 3, c.TipoInscricao == TDODaPessoaCedente::pJuridica ? u"02"_s : u"01"_s)
        .Num(4, 17, DocumentoValido(c.CNPJCPF()), u"CNPJ/CPF da empresa"_s)
        .Alfa(18, 37, c.CodigoTransmissao.trimmed(), u"Código de transmissão"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Zeros(63, 73)
        .Num(74, 86, titulo.NossoNumero().right(13), u"Nosso número"_s)
        .Brancos(87, 89)
        .Fixo(90, 90, titulo.PercentualMulta > 0 ? u"2"_s : u"0"_s)
        .Num(91, 103, multa, u"Multa"_s)
        .Num(104, 105, diasMulta, u"Dias para a multa"_s)
        .Brancos(106, 107)
        .Fixo(108, 108, u"4"_s)
        .Fixo(109, 110, CodigoDe(kInstrucao, titulo.OcorrenciaOriginal().Tipo, u"01"_s))
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, vencimento, u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(140, 142, u"341"_s)
        .Fixo(143, 147, u"00000"_s)
        .AlfaDireita(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Num(157, 158, titulo.Instrucao1.trimmed(), u"Instrução 1"_s)
        .Num(159, 160, titulo.Instrucao2.trimmed(), u"Instrução 2"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros de mora"_s)
        .Data(174, 179, dataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, tipoSacado)
        .Num(221, 234, DocumentoValido(s.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, s.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, s.Logradouro + u' ' + s.Numero, u"Endereço do pagador"_s)
        .Alfa(315, 326, s.Bairro, u"Bairro do pagador"_s)
        .Alfa(327, 334, OnlyNumber(s.CEP), u"CEP do pagador"_s)
        .Alfa(335, 349, s.Cidade, u"Cidade do pagador"_s)
        .Alfa(350, 351, s.UF, u"UF do pagador"_s)
        .Alfa(352, 381, s.NomeSacado, u"Nome do pagador"_s)
        .Brancos(382, 391)
        .Num(392, 393, diasProtesto, u"Dias de protesto"_s)
        .Fixo(394, 394, u"0"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    // The invoice key follows the sequence number: record "1" of this bank has 444 characters.
    linhas.append(Maiusculas(r.Texto() + PadRight(chave, 44).left(44)));

    if (!titulo.Mensagem.isEmpty()) {
        QString texto;
        for (int i = 0; i < 5; ++i)
            texto += PadRight(i < titulo.Mensagem.size() ? titulo.Mensagem.at(i) : QString(), 69);
        TDODaRegistroCNAB m = Registro(u"Mensagem CNAB 400"_s, 400);
        m.Fixo(1, 2, u"20"_s)
            .Fixo(3, 347, texto, u"Mensagem"_s)
            .Brancos(348, 394)
            .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
        linhas.append(Maiusculas(m.Texto()));
    }
}

void TDODaBancoSofisaItau::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    const RestaurarNumero restaurar{*this, Numero};
    Numero = NumeroCorrespondente;
    if (linhas.isEmpty())
        return;
    const int banco = TDODaLinhaCNAB(linhas.first(), 0).Num(77, 79, -1);
    if (banco != Numero && banco != NumeroCorrespondente)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    // The beneficiary's code comes from the file only when the file may change the beneficiary.
    if (boleto.LeCedenteRetorno && linhas.size() > 1)
        Cedente().CodigoCedente = TDODaLinhaCNAB(linhas.at(1), 1).Alfa(18, 37).trimmed();
    const GuardarCedente guardar(Cedente(), !boleto.LeCedenteRetorno);
    TDODaBancoItau::LerArquivoRetornoCNAB400(linhas);
}

} // namespace doda
