/*
 * Holds the main menu as one constant table, one row per item in menu order: the submenu it sits
 * in, its name, its caption and whether it opens a submenu. menuTable hands out a read-only view
 * of that table.
 */
#include "app/MenuTable.h"

#include <array>

namespace {

// A row must come after the row of its parent, and every parent row has submenu set to true. For
// example, Bloqueados1 sits under CartesdeOperao1, which sits under Listas1, which sits at the
// top. The name is the key the server's permission lines use, so each name must stay unique and
// keep its spelling; only the caption is shown. N2, with caption "-", is a separator. Sair1 is a
// top-level command with no submenu.
constexpr std::array kMenu = {
    MenuEntry{u"", u"Relatrios1", u"Relatórios", true},
    MenuEntry{u"Relatrios1", u"SimplesComferncia1", u"Simples Conferência", true},
    MenuEntry{u"SimplesComferncia1", u"SolicitaesporMsAno1", u"Solicitações por Mês/Ano", false},
    MenuEntry{u"SimplesComferncia1", u"ExtratodeComprasdoAssociadoTodos1",
              u"Extrato de Compras do Associado (Todos)", false},
    MenuEntry{u"SimplesComferncia1", u"ExtratodeComprasdoAssociadoporAssociado1",
              u"Extrato de Compras do Associado (por Associado)", false},
    MenuEntry{u"SimplesComferncia1", u"ExtratodeComprasporConveniadoTodos1",
              u"Extrato de Compras por Conveniado (Todos)", false},
    MenuEntry{u"SimplesComferncia1", u"ExtratodeComprasporconveniadoporConveniado1",
              u"Extrato de Compras por conveniado (por Conveniado)", false},
    MenuEntry{u"SimplesComferncia1", u"SintticodeComprasdaAssociaoporAssociado1",
              u"Sintético de Compras da Associação por Associado", false},
    MenuEntry{u"SimplesComferncia1", u"RelatriodeCaixaporData1", u"Relatório de Caixa por Data", false},
    MenuEntry{u"Relatrios1", u"DocumentosGerados1", u"Documentos Gerados", true},
    MenuEntry{u"DocumentosGerados1", u"FaturadoAssociadoTodos1", u"Fatura do Associado (Todos)", false},
    MenuEntry{u"DocumentosGerados1", u"FaturadoAssociadoporAssociado1",
              u"Fatura do Associado (por Associado)", false},
    MenuEntry{u"DocumentosGerados1", u"FaturadoConveniadoTodos1", u"Fatura do Conveniado (Todos)", false},
    MenuEntry{u"DocumentosGerados1", u"FaturadoConveniadoporConveniado1",
              u"Fatura do Conveniado (por Conveniado)", false},
    MenuEntry{u"DocumentosGerados1", u"SintticodeComprasdaAssociaoporConveniado1",
              u"Sintético de Compras da Associação por Conveniado", false},
    MenuEntry{u"DocumentosGerados1", u"SolicitarGrupodeRelatrios1", u"Solicitar Grupo de Relatórios", false},
    MenuEntry{u"DocumentosGerados1", u"ComprovanteVendaEstorno1", u"Comprovante Venda/Estorno", false},
    MenuEntry{u"", u"Listas1", u"Listas", true},
    MenuEntry{u"Listas1", u"Associados2", u"Associados", false},
    MenuEntry{u"Listas1", u"CartesdeOperao1", u"Cartões de Operação", true},
    MenuEntry{u"CartesdeOperao1", u"Bloqueados1", u"Bloqueados", false},
    MenuEntry{u"CartesdeOperao1", u"Ativos1", u"Ativos", false},
    MenuEntry{u"CartesdeOperao1", u"Todos1", u"Todos", false},
    MenuEntry{u"Listas1", u"CartesdeCrdito2", u"Cartões de Crédito", true},
    MenuEntry{u"CartesdeCrdito2", u"Bloqueados2", u"Bloqueados", false},
    MenuEntry{u"CartesdeCrdito2", u"Ativos2", u"Ativos", false},
    MenuEntry{u"CartesdeCrdito2", u"Todos2", u"Todos", false},
    MenuEntry{u"", u"Utilitrios1", u"Utilitários", true},
    MenuEntry{u"Utilitrios1", u"TrocardeOperador1", u"Trocar de Operador", false},
    MenuEntry{u"Utilitrios1", u"ParametrosdeInicializao1", u"Parametros de Inicialização", false},
    MenuEntry{u"Utilitrios1", u"N2", u"-", false},
    MenuEntry{u"Utilitrios1", u"Visualizarrelatriosalvoemdisco1", u"Visualizar relatório salvo em disco",
              false},
    MenuEntry{u"Utilitrios1", u"ArquivodeExportaoparaFolhadePagamento1",
              u"Arquivo de Exportação para Folha de Pagamento", false},
    MenuEntry{u"", u"Sair1", u"Sair", false},
};

} // namespace

// The view points into a static array of string literals, so it and every pointer in it stay valid
// for the whole run.
std::span<const MenuEntry> menuTable()
{
    // std::array converts implicitly to a span of const elements, so callers can read the table
    // but cannot change it.
    return kMenu;
}
