#pragma once
// The member list of a settings group. A group declares its INI keys once, in written order, in
//
//     template <class V> void Campos(V& v)
//
// and two visitors walk it: TIniGravar saves the members and TIniCarregar loads them (a missing
// key keeps the member's value). Entries:
//
//     v.Secao(kSecaoDFe);                         // the section of the following keys
//     v.SecaoDocumento(SessaoIni);                // the document's section; empty ends the list
//     v.Campo("SalvarGer", Salvar);               // bool, QString, integer or enumeration
//     v.Campo("Timeout", FTimeOut, [this](int t) { SetTimeOut(t); }); // loaded through a setter
//     v.Faixa("FormaEmissao", FormaEmissao, maximo);    // an ordinal outside 0..maximo is not taken
//     v.Gravado("FormatoAlerta", [this] { return FormatoAlerta(); }, FFormatoAlerta);
//                                                 // saved from a getter, loaded into the member
//     v.Faixa("Ambiente", Ambiente, maximo, "TDODaTipoAmbiente"); // raises when the loader checks
//     v.Especial(gravar, carregar);               // what a list cannot say (secrets)
//
// The saving visitor never changes a member.
#include "doda/dfe/base/DODaDFeException.h"
#include "platform/base/IniFile.h"

#include <QString>

#include <concepts>
#include <type_traits>
#include <utility>

namespace doda {

class TIniVisitante {
public:
    void Secao(const QString& secao)
    {
        FSecao = secao;
        FParado = false;
    }
    // The document's own section; without one the rest of the list is skipped.
    void SecaoDocumento(const QString& secao)
    {
        FSecao = secao;
        FParado = secao.isEmpty();
    }
    const QString& SecaoAtual() const { return FSecao; }
    bool Parado() const { return FParado; }

private:
    QString FSecao;
    bool FParado = false;
};

class TIniGravar : public TIniVisitante {
public:
    explicit TIniGravar(platform::TCustomIniFile& ini) : FIni(ini) {}

    template <class T>
    void Campo(const char* chave, const T& membro)
    {
        if (!Parado())
            Gravar(QString::fromLatin1(chave), membro);
    }
    template <class T, class Ajuste>
    void Campo(const char* chave, const T& membro, Ajuste&&)
    {
        Campo(chave, membro);
    }
    template <class T>
    void Faixa(const char* chave, const T& membro, T, const char* = nullptr)
    {
        Campo(chave, membro);
    }
    template <class Getter, class T>
    void Gravado(const char* chave, Getter&& gravado, const T&)
    {
        if (!Parado())
            Gravar(QString::fromLatin1(chave), static_cast<T>(gravado()));
    }
    template <class Gravar, class Carregar>
    void Especial(Gravar&& gravar, Carregar&&)
    {
        if (!Parado())
            gravar(FIni, SecaoAtual());
    }

private:
    void Gravar(const QString& chave, bool v) { FIni.WriteBool(SecaoAtual(), chave, v); }
    void Gravar(const QString& chave, const QString& v) { FIni.WriteString(SecaoAtual(), chave, v); }
    template <class T>
        requires std::integral<T> || std::is_enum_v<T>
    void Gravar(const QString& chave, T v)
    {
        FIni.WriteInteger(SecaoAtual(), chave, static_cast<int>(v));
    }

    platform::TCustomIniFile& FIni;
};

class TIniCarregar : public TIniVisitante {
public:
    explicit TIniCarregar(const platform::TCustomIniFile& ini) : FIni(ini) {}

    template <class T>
    void Campo(const char* chave, T& membro)
    {
        if (!Parado())
            membro = Ler(QString::fromLatin1(chave), membro);
    }
    template <class T, class Ajuste>
    void Campo(const char* chave, const T& membro, Ajuste&& ajuste)
    {
        if (!Parado())
            ajuste(Ler(QString::fromLatin1(chave), membro));
    }
    // With VerificarFaixas set, an ordinal outside the range of a named enumeration raises
    // EDODaConversaoEnumeradoException; otherwise it is not taken.
    bool VerificarFaixas = false;

    template <class T>
    void Faixa(const char* chave, T& membro, T maximo, const char* enumeracao = nullptr)
    {
        if (Parado())
            return;
        const int v = FIni.ReadInteger(SecaoAtual(), QString::fromLatin1(chave), static_cast<int>(membro));
        if (v >= 0 && v <= static_cast<int>(maximo))
            membro = static_cast<T>(v);
        else if (VerificarFaixas && enumeracao)
            ForaDaFaixa(v, enumeracao);
    }
    template <class Getter, class T>
    void Gravado(const char* chave, Getter&&, T& membro)
    {
        Campo(chave, membro);
    }
    template <class Gravar, class Carregar>
    void Especial(Gravar&&, Carregar&& carregar)
    {
        if (!Parado())
            carregar(FIni, SecaoAtual());
    }

private:
    bool Ler(const QString& chave, bool padrao) const { return FIni.ReadBool(SecaoAtual(), chave, padrao); }
    QString Ler(const QString& chave, const QString& padrao) const { return FIni.ReadString(SecaoAtual(), chave, padrao); }
    template <class T>
        requires std::integral<T> || std::is_enum_v<T>
    T Ler(const QString& chave, T padrao) const
    {
        return static_cast<T>(FIni.ReadInteger(SecaoAtual(), chave, static_cast<int>(padrao)));
    }

    [[noreturn]] static void ForaDaFaixa(int valor, const char* enumeracao)
    {
        throw EDODaConversaoEnumeradoException(QString::number(valor) + QStringLiteral(" não é valor válido para ")
                                               + QString::fromLatin1(enumeracao));
    }

    const platform::TCustomIniFile& FIni;
};

} // namespace doda
