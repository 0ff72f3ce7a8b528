// Get image, get several images, list images.

#include "arvocab/ar_errors.h"
#include "arvocab/ar_outputs.h"
#include "arapi/ar_operations.h"
#include "arapi/server_session.h"
#include "arserver/image_store.h"

namespace arapi {

// Answers the read calls on images: one by name, several with a time limit, or just the names.
// Each call empties the status list, opens a session and takes its answer from the image store,
// moving the members into the outputs. The checksum is not read from a stored member but computed
// from the image's bytes, so it has to be taken before those bytes are moved to the caller. The
// call for several keeps its lists parallel by appending to each of them for every result, found
// or not.
int ARGetImage(ARControlStruct* control, const std::string& name, ARImageDataStruct* content,
               std::string* imageType, ARTimestamp* timestamp, std::string* checksum,
               std::string* description, std::string* helpText, std::string* owner,
               std::string* lastChanged, std::string* changeDiary, ARPropList* objPropList,
               ARStatusList* status) {
  FreeARStatusList(status);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  // A list of one name gives one place, empty when the image does not exist. An empty list would
  // ask for all images instead.
  auto found = arserver::ReadImages(session->Db(), {name});
  if (!found.front()) {
    AddARError(status, ARError::ImageMissing, name);
    return AR_RETURN_ERROR;
  }
  auto& image = *found.front();
  // Must come before the next line: once the content has been moved out, the checksum would no
  // longer be that of the image's bytes.
  SetOutput(checksum, arserver::ImageChecksum(image.content));
  SetOutput(content, std::move(image.content));
  SetOutput(imageType, std::move(image.imageType));
  SetOutput(timestamp, image.info.timestamp);
  SetOutput(description, std::move(image.description));
  SetOutput(helpText, std::move(image.info.helpText));
  SetOutput(owner, std::move(image.info.owner));
  SetOutput(lastChanged, std::move(image.info.lastChanged));
  SetOutput(changeDiary, std::move(image.info.changeDiary));
  SetOutput(objPropList, std::move(image.info.objPropList));
  return AR_RETURN_OK;
}

int ARGetMultipleImages(ARControlStruct* control, ARTimestamp changedSince, const ARNameList* names,
                        ARBooleanList* existList, ARNameList* imageNameList,
                        ARTextStringList* imageTypeList, ARTimestampList* timestampList,
                        ARTextStringList* descriptionList, ARTextStringList* helpTextList,
                        ARNameList* ownerList, ARNameList* lastChangedList,
                        ARTextStringList* changeDiaryList, ARPropListList* objPropListList,
                        ARTextStringList* checksumList, ARImageDataList* contentList,
                        ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(existList, imageNameList, imageTypeList, timestampList, descriptionList,
               helpTextList, ownerList, lastChangedList, changeDiaryList, objPropListList,
               checksumList, contentList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  // Testing for null here also guards the two later uses of names, which are reached only when
  // this is false.
  const bool all = names == nullptr || names->nameList.empty();
  auto found =
      arserver::ReadImages(session->Db(), all ? std::vector<std::string>{} : names->nameList);
  for (std::size_t i = 0; i < found.size(); ++i) {
    auto& stored = found[i];
    // An image older than the limit is dropped and then handled like one that does not exist. One
    // changed exactly at changedSince stays.
    if (stored && stored->info.timestamp < changedSince) stored.reset();
    // Moving the definition out leaves the optional engaged, so stored still tells below whether
    // there was an image.
    ARImageDefinition image = stored ? std::move(*stored) : ARImageDefinition{};
    // A missing image is listed under the name asked for. When all images are read there is no
    // such name, so one dropped for its age appears with existList 0 and an empty name.
    if (!stored && !all) image.name = names->nameList[i];
    AppendOutput(existList, &ARBooleanList::booleanList, stored ? 1 : 0);
    AppendOutput(imageNameList, &ARNameList::nameList, std::move(image.name));
    AppendOutput(imageTypeList, &ARTextStringList::stringList, std::move(image.imageType));
    AppendOutput(timestampList, &ARTimestampList::timestampList, image.info.timestamp);
    AppendOutput(descriptionList, &ARTextStringList::stringList, std::move(image.description));
    AppendOutput(helpTextList, &ARTextStringList::stringList, std::move(image.info.helpText));
    AppendOutput(ownerList, &ARNameList::nameList, std::move(image.info.owner));
    AppendOutput(lastChangedList, &ARNameList::nameList, std::move(image.info.lastChanged));
    AppendOutput(changeDiaryList, &ARTextStringList::stringList, std::move(image.info.changeDiary));
    AppendOutput(objPropListList, &ARPropListList::propsList, std::move(image.info.objPropList));
    // Computed before the content is moved out below. A missing image gets an empty text here, not
    // the checksum of zero bytes.
    AppendOutput(checksumList, &ARTextStringList::stringList,
                 stored ? arserver::ImageChecksum(image.content) : std::string());
    AppendOutput(contentList, &ARImageDataList::imageDataList, std::move(image.content));
  }
  return AR_RETURN_OK;
}

int ARGetListImage(ARControlStruct* control, ARTimestamp changedSince, const std::string* imageType,
                   ARNameList* nameList, ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(nameList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  // Both filters are passed on to the store; imageType goes as a pointer because null stands for
  // every type.
  SetOutput(nameList, ARNameList{arserver::ListImageNames(session->Db(), changedSince, imageType)});
  return AR_RETURN_OK;
}

}  // namespace arapi
