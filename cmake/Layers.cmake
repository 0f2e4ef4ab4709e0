# The layers of src/, lowest first, and the folders each may include (itself among them).
# A folder never includes one above it; the feature folders form one layer whose folders
# use each other. Read by the build (per-library include trees and link order) and by the
# include check (CheckIncludeLayers.cmake).
set(CORVESSA_FEATURES account world scene effects skills items workshop social events)
set(CORVESSA_LAYERS platform base engine ui/text net ui features shell)
set(CORVESSA_USES_platform platform)
set(CORVESSA_USES_base ${CORVESSA_USES_platform} base)
set(CORVESSA_USES_engine ${CORVESSA_USES_base} engine)
set(CORVESSA_USES_ui_text ${CORVESSA_USES_engine} ui/text)
set(CORVESSA_USES_net ${CORVESSA_USES_ui_text} net)
set(CORVESSA_USES_ui ${CORVESSA_USES_net} ui)
set(CORVESSA_USES_features ${CORVESSA_USES_ui} ${CORVESSA_FEATURES})
set(CORVESSA_USES_shell ${CORVESSA_USES_features} shell)

# Tiers inside the feature layer, lowest first; a feature file includes feature files of its
# own tier and below, never above:
#   models    the data classes of items, crews, quests and upgrades, and the request writers,
#             which need nothing of the world;
#   core      the world and its objects, the maps and the game screen, skills and effects, and
#             the item and crew classes the world acts through;
#   features  the screens and pages, message handlers, game-screen commands, hook fillers and
#             descriptors.
# A file's tier comes from the first rule that names it: its name, the file lists, its folder.
set(CORVESSA_FEATURE_TIERS models core features)
set(CORVESSA_FEATURE_NAMES "(Messages|Commands|Hooks|Subsystem)$")
set(CORVESSA_MODEL_NAMES "Requests$")
set(CORVESSA_MODEL_FILES items/DataQuest items/Effect_UpLv_Item items/Item items/ItemFashion
  items/ItemHair items/ItemHuyHieu items/ItemMenu items/ItemQuaNT items/MainInfoItem items/MainItem
  items/MainMaterial items/Potion social/MainClan social/MainSudo workshop/MainDataUpgrade world/TableBlob
  world/CategoryIds)
# The reward ladders' tier, held by the player row.
list(APPEND CORVESSA_MODEL_FILES events/QuaNapThe)
set(CORVESSA_CORE_FILES items/Item_Skill_Eff items/ItemBoat items/ItemRecords items/MainQuest
  items/MainSkill items/PotionUse items/Skill_Info social/InfoMemList)
set(CORVESSA_CORE_FOLDERS world scene skills effects)

# The tier (0 models, 1 core, 2 features) of a path relative to src/, into out_var; "" when the
# path lies outside the feature folders.
function(corvessa_tier_of path out_var)
  set(tier "")
  set(folder "")
  if(path MATCHES "^([^/]+)/(.+)\\.[^./]+$")
    set(folder "${CMAKE_MATCH_1}")
    set(stem "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
  endif()
  if(folder IN_LIST CORVESSA_FEATURES)
    get_filename_component(name "${stem}" NAME)
    if(name MATCHES "${CORVESSA_FEATURE_NAMES}")
      set(tier 2)
    elseif(stem IN_LIST CORVESSA_MODEL_FILES OR name MATCHES "${CORVESSA_MODEL_NAMES}")
      set(tier 0)
    elseif(stem IN_LIST CORVESSA_CORE_FILES OR folder IN_LIST CORVESSA_CORE_FOLDERS)
      set(tier 1)
    else()
      set(tier 2)
    endif()
  endif()
  set(${out_var} "${tier}" PARENT_SCOPE)
endfunction()

# The layer key (CORVESSA_USES_<key>) of a path relative to src/, into out_var; "" when the
# path names no folder of src/. Files directly in src/ (main.cpp) belong to the shell.
function(corvessa_layer_of path top_is_shell out_var)
  set(key "")
  if(path MATCHES "^ui/text/")
    set(key ui_text)
  elseif(path MATCHES "^([^/]+)/")
    set(folder "${CMAKE_MATCH_1}")
    if(folder IN_LIST CORVESSA_FEATURES)
      set(key features)
    elseif(folder IN_LIST CORVESSA_LAYERS)
      set(key "${folder}")
    endif()
  elseif(top_is_shell)
    set(key shell)
  endif()
  set(${out_var} "${key}" PARENT_SCOPE)
endfunction()

# The folder of src/ a path relative to src/ lies in ("ui/text" for the text table).
function(corvessa_folder_of path out_var)
  set(folder "")
  if(path MATCHES "^ui/text/")
    set(folder ui/text)
  elseif(path MATCHES "^([^/]+)/")
    set(folder "${CMAKE_MATCH_1}")
  endif()
  set(${out_var} "${folder}" PARENT_SCOPE)
endfunction()

# The remaining known upward includes, "file included-path" per entry, from the allowance
# file: the check lets exactly these pass, and the include trees carry their folders.
function(corvessa_read_allowances file out_var)
  set(entries "")
  if(EXISTS "${file}")
    file(STRINGS "${file}" lines REGEX "^[^#]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "[ \t]+#.*$" "" line "${line}")
      string(STRIP "${line}" line)
      if(line)
        list(APPEND entries "${line}")
      endif()
    endforeach()
  endif()
  set(${out_var} "${entries}" PARENT_SCOPE)
endfunction()
