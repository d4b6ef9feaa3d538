# Every source file of the program and of the platform layer, written out: a file added
# to a folder is built only once it is listed here, and a file listed but missing stops
# the configure step rather than going unnoticed. Used by both editions.

# The platform layer's portable insides, compiled without Qt on the include path.
set(PLATFORM_PORTABLE_SOURCES
  ${PROJECT_SOURCE_DIR}/platform/Application.cpp
  ${PROJECT_SOURCE_DIR}/platform/BackingStore.cpp
  ${PROJECT_SOURCE_DIR}/platform/Bitmap.cpp
  ${PROJECT_SOURCE_DIR}/platform/Check.cpp
  ${PROJECT_SOURCE_DIR}/platform/Clock.cpp
  ${PROJECT_SOURCE_DIR}/platform/Controls.cpp
  ${PROJECT_SOURCE_DIR}/platform/DataOut.cpp
  ${PROJECT_SOURCE_DIR}/platform/SessionStore.cpp
  ${PROJECT_SOURCE_DIR}/platform/DeviceContext.cpp
  ${PROJECT_SOURCE_DIR}/platform/Dialogs.cpp
  ${PROJECT_SOURCE_DIR}/platform/EllipseDrawing.cpp
  ${PROJECT_SOURCE_DIR}/platform/Catalogue.cpp
  ${PROJECT_SOURCE_DIR}/platform/LanguageChoice.cpp
  ${PROJECT_SOURCE_DIR}/platform/Look.cpp
  ${PROJECT_SOURCE_DIR}/platform/MenuState.cpp
  ${PROJECT_SOURCE_DIR}/platform/MessageQueue.cpp
  ${PROJECT_SOURCE_DIR}/platform/PackedRuns.cpp
  ${PROJECT_SOURCE_DIR}/platform/PassPacing.cpp
  ${PROJECT_SOURCE_DIR}/platform/PixelImage.cpp
  ${PROJECT_SOURCE_DIR}/platform/PluralForms.cpp
  ${PROJECT_SOURCE_DIR}/platform/Random.cpp
  ${PROJECT_SOURCE_DIR}/platform/Raster.cpp
  ${PROJECT_SOURCE_DIR}/platform/Resources.cpp
  ${PROJECT_SOURCE_DIR}/platform/ScrollBar.cpp
  ${PROJECT_SOURCE_DIR}/platform/Stamp.cpp
  ${PROJECT_SOURCE_DIR}/platform/StampFile.cpp
  ${PROJECT_SOURCE_DIR}/platform/TableView.cpp
  ${PROJECT_SOURCE_DIR}/platform/TextFace.cpp
  ${PROJECT_SOURCE_DIR}/platform/Translation.cpp
  ${PROJECT_SOURCE_DIR}/platform/Window.cpp
  ${PROJECT_SOURCE_DIR}/platform/XpmDecode.cpp
)

# The desktop implementation of the platform layer, over Qt.
set(PLATFORM_QT_SOURCES
  ${PROJECT_SOURCE_DIR}/platform/qt/AccessibleScrollBar.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/Application.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/ApplicationPump.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/BitmapDecode.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/ContrastScrollBar.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/Controls.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/DataOut.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/SessionStore.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/Preferences.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/StampSession.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/DefaultFont.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/DialogGrowth.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/DeferredIconStyle.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/Dialogs.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/EllipseStamps.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/FontSetUp.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/HelpViewer.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/Look.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/NativeWindow.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/PageAddress.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/PlainTextRun.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/ScrollBar.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/ScrollBarTrack.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/ScrollBarWidget.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/SystemClock.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/TableView.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/TemplateDialog.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/TextStamps.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/Window.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/WindowMenu.cpp
  ${PROJECT_SOURCE_DIR}/platform/qt/WindowSystemQueue.cpp
)

# The browser implementation of the platform layer, over the page (web/*.js). The C file
# supplies the stack protector's guard, which Debian's wasm32 compiler runtime refers to
# and this wasi-libc lacks.
set(PLATFORM_WEB_SOURCES
  ${PROJECT_SOURCE_DIR}/platform/web/Application.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/ApplicationPump.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/BakedStamps.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/BitmapDecode.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/Controls.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/DataOut.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/SessionStore.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/Preferences.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/DialogDescription.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/Dialogs.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/EllipseStamps.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/Exports.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/HelpViewer.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/LanguageExports.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/LocaleStamps.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/Look.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/ModalLoop.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/NativeWindow.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/PageAddress.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/StackProtector.c
  ${PROJECT_SOURCE_DIR}/platform/web/SystemClock.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/TableView.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/TextStamps.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/Window.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/WindowMenu.cpp
  ${PROJECT_SOURCE_DIR}/platform/web/WindowSystemQueue.cpp
)

# The program, the same for both editions, without the desktop's main().
set(PROGRAM_SOURCES
  ${PROJECT_SOURCE_DIR}/shell/LabApplication.cpp
  ${PROJECT_SOURCE_DIR}/shell/LabHosts.cpp
  ${PROJECT_SOURCE_DIR}/shell/LabWindow.cpp
  ${PROJECT_SOURCE_DIR}/shell/LookChoice.cpp
  ${PROJECT_SOURCE_DIR}/shell/QuantityBars.cpp
  ${PROJECT_SOURCE_DIR}/shell/RunControl.cpp
  ${PROJECT_SOURCE_DIR}/shell/SceneDescription.cpp
  ${PROJECT_SOURCE_DIR}/shell/SpokenValues.cpp
  ${PROJECT_SOURCE_DIR}/shell/StartState.cpp
  ${PROJECT_SOURCE_DIR}/shell/ValueTextPlaces.cpp
  ${PROJECT_SOURCE_DIR}/shell/UnitChoices.cpp
  ${PROJECT_SOURCE_DIR}/shell/ViewPreferences.cpp
  ${PROJECT_SOURCE_DIR}/shell/WindowSize.cpp
  ${PROJECT_SOURCE_DIR}/gas/BarMove.cpp
  ${PROJECT_SOURCE_DIR}/gas/EquationOfState.cpp
  ${PROJECT_SOURCE_DIR}/gas/GasState.cpp
  ${PROJECT_SOURCE_DIR}/gas/StatePlan.cpp
  ${PROJECT_SOURCE_DIR}/gas/Rounding.cpp
  ${PROJECT_SOURCE_DIR}/gas/ThermalVelocity.cpp
  ${PROJECT_SOURCE_DIR}/gas/ValueTexts.cpp
  ${PROJECT_SOURCE_DIR}/gas/Units.cpp
  ${PROJECT_SOURCE_DIR}/shell/VariablesDialog.cpp
  ${PROJECT_SOURCE_DIR}/scene/KineticEnergyPanel.cpp
  ${PROJECT_SOURCE_DIR}/scene/Labels.cpp
  ${PROJECT_SOURCE_DIR}/scene/Molecules.cpp
  ${PROJECT_SOURCE_DIR}/scene/SceneLayout.cpp
  ${PROJECT_SOURCE_DIR}/scene/Vessel.cpp
  ${PROJECT_SOURCE_DIR}/animation/AnimationPacing.cpp
  ${PROJECT_SOURCE_DIR}/animation/MoleculeGeometry.cpp
  ${PROJECT_SOURCE_DIR}/animation/MoleculeStep.cpp
  ${PROJECT_SOURCE_DIR}/tour/FramePacing.cpp
  ${PROJECT_SOURCE_DIR}/tour/StateGraph.cpp
  ${PROJECT_SOURCE_DIR}/tour/StepOne.cpp
  ${PROJECT_SOURCE_DIR}/tour/StepsTwoToSix.cpp
  ${PROJECT_SOURCE_DIR}/tour/Tour.cpp
  ${PROJECT_SOURCE_DIR}/tour/TourFrames.cpp
  ${PROJECT_SOURCE_DIR}/tour/TourStep.cpp
  ${PROJECT_SOURCE_DIR}/settings/ChangeRate.cpp
  ${PROJECT_SOURCE_DIR}/settings/RateWindow.cpp
  ${PROJECT_SOURCE_DIR}/settings/SettingsFormat.cpp
  ${PROJECT_SOURCE_DIR}/settings/SettingsScanner.cpp
  ${PROJECT_SOURCE_DIR}/data/DataCommands.cpp
  ${PROJECT_SOURCE_DIR}/data/GraphFit.cpp
  ${PROJECT_SOURCE_DIR}/data/GraphPicture.cpp
  ${PROJECT_SOURCE_DIR}/data/GraphText.cpp
  ${PROJECT_SOURCE_DIR}/data/GraphWindow.cpp
  ${PROJECT_SOURCE_DIR}/data/KeptTable.cpp
  ${PROJECT_SOURCE_DIR}/lab/LabRules.cpp
  ${PROJECT_SOURCE_DIR}/lab/StateTable.cpp
  ${PROJECT_SOURCE_DIR}/data/StateLink.cpp
  ${PROJECT_SOURCE_DIR}/data/TableText.cpp
  ${PROJECT_SOURCE_DIR}/data/TableWindow.cpp
  ${PROJECT_SOURCE_DIR}/resources/Bitmaps.cpp
  ${PROJECT_SOURCE_DIR}/resources/Menus.cpp
  ${PROJECT_SOURCE_DIR}/resources/ParametersDialog.cpp
  ${PROJECT_SOURCE_DIR}/resources/Resources.cpp
)

# The desktop's settings file needs a file system with folders, owners and links, which
# wasi-libc and libc++ for wasm32 do not offer; the page keeps the setting in local
# storage instead (settings/web/).
set(SETTINGS_FILE_SOURCES
  ${PROJECT_SOURCE_DIR}/settings/FileErrors.cpp
  ${PROJECT_SOURCE_DIR}/settings/SettingsFile.cpp
  ${PROJECT_SOURCE_DIR}/settings/SettingsFileStore.cpp
  ${PROJECT_SOURCE_DIR}/settings/SettingsWrite.cpp
)

# The desktop's own: it carries every language and chooses one from its command line and
# environment; the page chooses in JavaScript and hands the program one catalogue.
set(DESKTOP_LANGUAGE_SOURCES
  ${PROJECT_SOURCE_DIR}/resources/Catalogues.cpp
  ${PROJECT_SOURCE_DIR}/shell/DesktopLanguage.cpp
)

# The help books, compiled into the program as text and installed for reading.
set(HELP_BOOK_FILES
  ${PROJECT_SOURCE_DIR}/resources/help/molvap.html
  ${PROJECT_SOURCE_DIR}/resources/help/winhelp.html
)
